# The tests: the engine and the platform layer, the game's rules, and the whole game played through the driver.
enable_testing()

function(torvask_tests name)
  cmake_parse_arguments(arg "" "" "FOLDERS;LINK" ${ARGN})
  torvask_library(${name}-objects ${arg_FOLDERS})
  target_include_directories(${name}-objects PRIVATE src tests tools)
  target_precompile_headers(${name}-objects PRIVATE <gtest/gtest.h> <gmock/gmock.h>)
  # Tests are cheap to run and many to compile.
  target_compile_options(${name}-objects PRIVATE -O0)
  torvask_program(${name} cmake/Empty.cpp ${name}-objects ${arg_LINK} PkgConfig::gtest)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 1200)
endfunction()

include(GoogleTest)
torvask_tests(engine-tests FOLDERS tests/engine tests/platform LINK platform engine)
torvask_tests(game-tests LINK ${whole_game} backend-server client
  FOLDERS tests/data tests/hub tests/ui tests/shell tests/race tests/worldmap tests/garage tests/economy tests/online
  tests/cinematics tests/app)
# The friend operations' test runs our server in the test.
target_include_directories(game-tests-objects PRIVATE server/include)
torvask_tests(play-tests FOLDERS tests/play LINK client stb PkgConfig::platform_libs)
target_precompile_headers(play-tests-objects PRIVATE <nlohmann/json.hpp>)
# Files the tests read: songs for the music player.
foreach(target game-tests-objects play-tests-objects)
  target_compile_definitions(${target} PRIVATE TORVASK_TEST_FIXTURES="${CMAKE_SOURCE_DIR}/tests/fixtures")
endforeach()
torvask_tests(server-tests FOLDERS tests/server LINK backend-server client)
target_precompile_headers(server-tests-objects PRIVATE <nlohmann/json.hpp>)
target_include_directories(server-tests-objects PRIVATE server/include server)
add_dependencies(server-tests torvask-server)
