// How the programs start, refuse to start, and end.
#include "bot/Steps.h"

#include <csignal>
#include <gmock/gmock.h>
#include <thread>

namespace torvask {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// What a launch that ended left behind: its exit status and the whole of its error output.
struct Refused {
    int status = 0;
    std::string message;
};

// Runs the game to its end and blocks until then, so it suits launches that are expected to stop
// by themselves. An entry with a bare name takes that variable away, and NAME=value sets it.
Refused Launch(const std::string& dataFolder, std::vector<std::string> environment)
{
    // With no display, the reason is not shown in a window that would wait for a player.
    environment.insert(environment.begin(), {"DISPLAY", "WAYLAND_DISPLAY"});
    const TempFolder logs;
    Process game({Process::Sibling("torvask"), "--data", dataFolder}, environment, logs.File("errors"));
    // A braced list is evaluated left to right, so the process has ended before its error file is
    // read.
    return {game.Wait(), ReadFile(logs.File("errors"))};
}

TEST(Launch, BadContentStopsItWithTheFileAndThePlace)
{
    struct Case {
        const char* file;
        const char* text; ///< null removes the file
        const char* message;
    };
    const Case cases[] = {
        {"data/cars.json", nullptr, "data/cars.json: cannot be read"},
        {"data/race/grid.json", "{\n\"spawn\": [0, 0,\n", "data/race/grid.json: parse error at line 3"},
        {"data/race/grid.json", R"({"spawn": [0, 0]})", "data/race/grid.json: /spawn: expected a list of 3 numbers"},
        {"layouts/race/highscore.json", "{]", "layouts/race/highscore.json: parse error at line 1"},
        {"layouts/shell/panels.json", R"({"colour": 1})", "layouts/shell/panels.json: /colour: unknown key"},
        {"models/drone.glb", nullptr, "models/drone.glb"},
        {"models/drone.glb", "glTF and then nothing", "models/drone.glb: is cut short"},
        {"images/icons/trophy.png", "<svg/>", "images/icons/trophy.png: is cut short"},
    };
    for (const Case& bad : cases) {
        const TempFolder content, data;
        LinkContent(content.Path());
        // Removed even when new text follows, so that the stream creates a file of its own and
        // does not write through what LinkContent put there.
        fs::remove(content.File(bad.file));
        if (bad.text)
            std::ofstream(content.File(bad.file)) << bad.text;
        Process driver({Process::Sibling("torvask-drive"), "--data", data.Path()},
                       {"TORVASK_CONTENT=" + content.Path()}, data.File("errors"));
        driver.WriteLine(R"({"do": "wait", "seconds": 20})");
        EXPECT_EQ(driver.Wait(), 1) << bad.message;
        EXPECT_THAT(ReadFile(data.File("errors")), HasSubstr(bad.message));
    }
}

TEST(Launch, SaysWhyItCannotRun)
{
    // Holds its data folder until the test ends; the last launch below is refused only while this
    // game is up.
    GameClient running;
    running.WaitFrames(1);
    const TempFolder fresh;
    // The launches run one after another while this array is filled; the loop only checks the
    // results.
    const std::pair<Refused, const char*> cases[] = {
        {Launch(fresh.Path(), {"SDL_VIDEODRIVER=dummy"}), "There is no OpenGL ES 3 context"},
        {Launch(fresh.Path(), {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"}),
         "There is no display"},
        {Launch("/proc/torvask", {}), "The data folder /proc/torvask cannot be written"},
        {Launch(running.DataFolder().Path(), {}), "already running"},
    };
    for (const auto& [refused, reason] : cases) {
        EXPECT_EQ(refused.status, 1) << reason;
        EXPECT_THAT(refused.message, HasSubstr(reason));
    }
}

TEST(Launch, RunsSilentWithNoSoundDeviceAndSavesOnASignal)
{
    for (const int signal : {SIGINT, SIGTERM}) {
        const TempFolder data;
        Process game({Process::Sibling("torvask"), "--data", data.Path(), "--size", "320x180"},
                     {"SDL_VIDEODRIVER=offscreen", "ALSOFT_DRIVERS=none"}, data.File("errors"));
        const auto atConsent = [&] { return ReadFile(data.File("errors")).find("Fresh Start") != std::string::npos; };
        // Polls every 100 ms, at most 1200 times, so about two minutes.
        for (int tries = 0; tries < 1200 && !atConsent(); ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        // Read before the signal, so that a difference afterwards comes from the time between here
        // and the exit.
        const std::string before = ReadFile(data.File("save.sqlite"));
        game.Signal(signal);
        EXPECT_EQ(game.Wait(), 0) << ReadFile(data.File("errors"));
        EXPECT_TRUE(ReadFile(data.File("save.sqlite")) != before) << "the play time was not saved";
    }
}

TEST(Launch, OneSeedAndOneInputGiveOnePicture)
{
    const TempFolder shots;
    // Each call plays in a new game and returns the picture's bytes, as the second call overwrites
    // the same file.
    const auto play = [&shots] {
        GameClient game;
        LaunchIntoRace(game, "Point 1-1B");
        game.Ask("key", {{"name", "Left"}, {"down", true}});
        game.Wait(3);
        game.Shot(shots.File("race.png"));
        return ReadFile(shots.File("race.png"));
    };
    const std::string first = play();
    // Two unreadable pictures would also compare equal.
    EXPECT_FALSE(first.empty());
    EXPECT_TRUE(play() == first);
}

} // namespace
} // namespace torvask
