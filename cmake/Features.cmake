# The hub (the registry of screens, the events, what one feature lends the others as functions that the assemblies
# fill in, and the managers' handles) and `ui` (what every screen is built of: widgets, panels and the panel manager,
# prompts and alerts, the interface's sounds and music, and the services every screen calls) are shared folders that
# every feature sees. They see each other: the hub's wipe drives the panels, and the panels show the hub's state.
torvask_library(hub src/hub)
torvask_may_include(hub hub ui data engine platform)
torvask_library(ui src/ui)
torvask_may_include(ui ui hub data engine platform)

# The game's features, each a library of its own. A feature sees its own folder, the shared ones (`hub`, `ui`, `cars`,
# `data`, `engine` and `platform`), and the other features' folders listed under it, which are the ways between
# folders that there are today. Features are to meet through the hub and `data`: a folder added to a list below is a
# new way between two features, and wants a reason.
function(torvask_feature name)
  cmake_parse_arguments(arg "" "" "SEES" ${ARGN})
  torvask_library(${name} src/${name})
  torvask_may_include(${name} ${name} hub ui cars data engine platform ${arg_SEES})
endfunction()

# The ways still open, and why they are not cut yet:
# - race to worldmap, and worldmap to race: a race reads its point's terms and its boss from the map, the map sets the
#   race's type and rival before loading it, and the home scene books the win on the way back.
# - worldmap to economy: the map opens a won race's loot and the results' and level-up screens; to online: the
#   profile's account tab, the achievements' game-service names, the drift-run boards; to cinematics: the story's
#   chapters play before the first race and after a boss.
torvask_feature(shell)
torvask_feature(race SEES worldmap)
torvask_feature(worldmap SEES cinematics economy online race)
torvask_feature(garage)
torvask_feature(economy)
torvask_feature(online)
torvask_feature(cinematics)
