# The hub (the registry of screens, the events, what one feature lends the others as functions that the assemblies
# fill in, and the managers' handles) and `ui` (what every screen is built of: widgets, panels and the panel manager,
# prompts and alerts, the interface's sounds and music, and the services every screen calls) are shared folders that
# every feature sees. They see each other: the hub's wipe drives the panels, and the panels show the hub's state.
torvask_library(hub src/hub)
torvask_may_include(hub hub ui data engine platform)
torvask_library(ui src/ui)
torvask_may_include(ui ui hub data engine platform)

# The game's features, each a library of its own. A feature sees its own folder and the shared ones (`hub`, `ui`,
# `cars`, `data`, `engine` and `platform`), and no other feature's: features meet through the hub and `data`. A folder
# listed after SEES would be a way between two features, and would want a reason.
function(torvask_feature name)
  cmake_parse_arguments(arg "" "" "SEES" ${ARGN})
  torvask_library(${name} src/${name})
  torvask_may_include(${name} ${name} hub ui cars data engine platform ${arg_SEES})
endfunction()

torvask_feature(shell)
torvask_feature(race)
torvask_feature(worldmap)
torvask_feature(garage)
torvask_feature(economy)
torvask_feature(online)
torvask_feature(cinematics)
