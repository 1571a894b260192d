// torvask-drive: one JSON request a line on standard input, one reply a line on standard output.
#include "driver/Driver.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <iostream>

namespace torvask {
namespace {

void Reply(const Json& reply)
{
    std::cout << reply.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
}

void Serve(Driver& driver)
{
    for (std::string line; !driver.finished && std::getline(std::cin, line);) {
        try {
            Reply(driver.Answer(line));
        } catch (const std::exception& failure) {
            Reply({{"ok", false}, {"error", failure.what()}});
            throw;
        }
    }
    Commands::Quit(driver, {});
}

} // namespace
} // namespace torvask

int main(int argc, char** argv)
{
    using namespace torvask;

    GameOptions options{.window = {.offscreen = true}};
    std::string dataFolder;
    std::string size = "1280x720";

    CLI::App commandLine("Plays Harlune Torvask with no display, from JSON requests.", "torvask-drive");
    commandLine.add_option("--data", dataFolder, "The game's data folder")->type_name("DIR")->required();
    commandLine.add_option("--seed", options.seed, "Seeds the game's random numbers")->capture_default_str();
    commandLine.add_option("--size", size, "The size of the screen")->type_name("WxH")->capture_default_str();
    CLI11_PARSE(commandLine, argc, argv);

    try {
        options.window.size = ParseWindowSize(size);
        Driver driver(dataFolder, options);
        Serve(driver);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "torvask-drive: " << error.what() << '\n';
        return 1;
    }
}
