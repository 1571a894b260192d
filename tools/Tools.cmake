# Development tools. None of this is linked into the game.

# What talks to the driver from outside: the client, and the bots that play through it.
torvask_library(client tools/client tools/bot)
target_include_directories(client PRIVATE tools)
target_precompile_headers(client PRIVATE <nlohmann/json.hpp>)
target_compile_options(client PRIVATE -O1)
torvask_program(torvask-view tools/view/Main.cpp engine)
