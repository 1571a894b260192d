# The game's features, each a library of its own. A feature sees its own folder, `data`, `engine` and `platform`, and
# the other features' folders listed under it, which are the ways between folders that there are today. Features are
# to meet through the hub (shell/hub: the registry of screens, the events and the managers' handles) and `data`: a
# folder added to a list below is a new way between two features, and wants a reason.
function(torvask_feature name)
  cmake_parse_arguments(arg "" "" "SEES" ${ARGN})
  torvask_library(${name} src/${name})
  torvask_may_include(${name} ${name} data engine platform ${arg_SEES})
endfunction()

torvask_feature(shell SEES garage online race worldmap)
torvask_feature(race SEES shell worldmap)
torvask_feature(worldmap SEES cinematics economy online race shell)
torvask_feature(garage SEES economy race shell)
torvask_feature(economy SEES cinematics garage race shell worldmap)
torvask_feature(online SEES shell)
torvask_feature(cinematics SEES race shell)
