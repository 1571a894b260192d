# Development tools. None of this is linked into the game.

# What talks to the driver from outside: the client, and the bots that play through it.
torvask_library(client tools/client tools/bot)
target_include_directories(client PRIVATE tools)
target_link_libraries(client PUBLIC PkgConfig::platform_libs)
target_precompile_headers(client PRIVATE <nlohmann/json.hpp>)
target_compile_options(client PRIVATE -O1)
torvask_program(torvask-view tools/view/Main.cpp engine)

torvask_library(driver tools/driver)
target_include_directories(driver PRIVATE src tools)
target_precompile_headers(driver PRIVATE <nlohmann/json.hpp>)
target_compile_options(driver PRIVATE -O1)
torvask_program(torvask-drive tools/driver/Main.cpp driver developer ${whole_game})
target_compile_options(torvask-drive PRIVATE -O0)

torvask_library(bench tools/bench)
target_include_directories(bench PRIVATE tools)
target_compile_options(bench PRIVATE -O0)
torvask_program(torvask-bench tools/bench/Main.cpp bench client)
target_compile_options(torvask-bench PRIVATE -O0)
add_dependencies(torvask-bench torvask-drive torvask-server)
