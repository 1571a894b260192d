# Development tools. None of this is linked into the game.

# What talks to the driver from outside: the client, and the bots that play through it.
torvask_library(client tools/client tools/bot)
target_include_directories(client PRIVATE tools)
target_precompile_headers(client PRIVATE <nlohmann/json.hpp>)
target_compile_options(client PRIVATE -O1)
torvask_program(torvask-view tools/view/Main.cpp engine)

torvask_library(driver tools/driver)
target_include_directories(driver PRIVATE src tools)
target_precompile_headers(driver PRIVATE <nlohmann/json.hpp>)
target_compile_options(driver PRIVATE -O1)
torvask_program(torvask-drive tools/driver/Main.cpp driver ${whole_game})
target_compile_options(torvask-drive PRIVATE -O0)
