# The game's features, each a library of its own. A feature sees its own folder, `cars` (the car as it is drawn),
# `data`, `engine` and `platform`, and the other features' folders listed under it, which are the ways between folders
# that there are today. Features are to meet through the hub (shell/hub: the registry of screens, the events, what one
# feature lends the others as functions that the assemblies fill in, and the managers' handles) and `data`: a folder
# added to a list below is a new way between two features, and wants a reason.
function(torvask_feature name)
  cmake_parse_arguments(arg "" "" "SEES" ${ARGN})
  torvask_library(${name} src/${name})
  torvask_may_include(${name} ${name} cars data engine platform ${arg_SEES})
endfunction()

# The ways still open, and why they are not cut yet:
# - to shell: besides the hub, the shell's sounds, panels, prompts and alerts, widgets and services are what every
#   screen is built of; they would move to the hub as one piece.
# - race to worldmap, and worldmap to race: a race reads its point's terms and its boss from the map, the map sets the
#   race's type and rival before loading it, and the home scene books the win on the way back.
# - worldmap to economy: the map opens a won race's loot and the results' and level-up screens; to online: the
#   profile's account tab, the achievements' game-service names, the drift-run boards; to cinematics: the story's
#   chapters play before the first race and after a boss.
torvask_feature(shell)
torvask_feature(race SEES shell worldmap)
torvask_feature(worldmap SEES cinematics economy online race shell)
torvask_feature(garage SEES shell)
torvask_feature(economy SEES shell)
torvask_feature(online SEES shell)
torvask_feature(cinematics SEES shell)
