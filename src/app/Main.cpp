// The game in a window.
#include "app/Game.h"
#include "engine/input/Input.h"
#include "engine/window/Window.h"
#include "platform/Platform.h"
#include "platform/Store.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <chrono>
#include <fmt/core.h>
#include <random>
#include <thread>

namespace torvask {
namespace {

using Steady = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto framePeriod = std::chrono::nanoseconds(1s) / 60;
// A frame may run this early, so that a display's own 60 Hz does not beat against ours.
constexpr auto slack = 3ms;
// After a longer stall the lost time is dropped, not raced through.
constexpr auto longestCatchUp = 250ms;

/// Logic keeps to 60 frames a second of real time; a slow machine draws fewer of them.
void Run(Game& game, Application& application)
{
    Window& window = game.GetWindow();
    Steady::time_point due = Steady::now();
    while (game.IsRunning()) {
        std::this_thread::sleep_until(due - slack);
        const WindowEvents events = window.Poll(Engine::Get<Input>());
        if (events.focus)
            application.SetFocus(*events.focus);
        if (events.quit)
            application.Quit();

        const Steady::time_point now = Steady::now();
        if (now - due > longestCatchUp)
            due = now;
        do {
            game.RunFrame();
            due += framePeriod;
        } while (due + slack < now);

        game.Draw();
        window.Present();
    }
}

int Play(const std::string& dataFolder, const GameOptions& options)
{
    const SystemClock clock;
    const SystemNetwork network;
    Platform platform(dataFolder, clock, network);
    Game game(platform, options);
    try {
        Run(game, platform.application);
    } catch (...) {
        game.Quit(); // what the player has won is kept, whatever went wrong
        throw;
    }
    if (!game.Quit())
        throw StoreError("Your progress could not be saved: " + platform.store.LastError());
    return 0;
}

} // namespace
} // namespace torvask

int main(int argc, char** argv)
{
    using namespace torvask;

    GameOptions options{
        .window = {.title = "Harlune Torvask"}, .seed = std::random_device()(), .sound = AudioSystem::Output::Device};
    std::string dataFolder = DataFolder::Default();
    std::string size = "1280x720";

    CLI::App commandLine("Harlune Torvask: drift through a neon city, one district at a time.", "torvask");
    commandLine.add_option("--data", dataFolder, "The folder that holds your progress")
        ->type_name("DIR")
        ->capture_default_str();
    commandLine.add_option("--size", size, "The window's size")->type_name("WxH")->capture_default_str();
    commandLine.add_flag("--fullscreen", options.window.fullscreen, "Fill the screen");
    CLI11_PARSE(commandLine, argc, argv);

    try {
        options.window.size = ParseWindowSize(size);
        return Play(dataFolder, options);
    } catch (const std::exception& error) {
        // Said twice when the player's words differ: the developer's reason names what failed.
        const auto* store = dynamic_cast<const StoreError*>(&error);
        const std::string forPlayer = store ? store->ForPlayer() : error.what();
        fmt::print(stderr, "torvask: {}\n", error.what());
        if (forPlayer != error.what())
            fmt::print(stderr, "{}\n", forPlayer);
        ShowMessageWindow("Harlune Torvask", forPlayer);
        return 1;
    }
}
