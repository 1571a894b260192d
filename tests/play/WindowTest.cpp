// The game itself, in a real window on a virtual X server, with a real mouse pointer.
#include "bot/Steps.h"

#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <sqlite3.h>
#include <sstream>
#include <thread>

namespace torvask {
namespace {

std::string Contents(const std::string& path)
{
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
}

/// Repeats `attempt` until the log has that line. The limit only ends a test that would otherwise hang.
bool LogShows(
    const std::string& log, const std::string& line, const std::function<void()>& attempt = [] {})
{
    for (int tries = 0; tries < 1200; ++tries) {
        if (Contents(log).find(line) != std::string::npos)
            return true;
        attempt();
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }
    return false;
}

TEST(RealWindow, TheStartButtonTakesAClickAndClosingSaves)
{
    // The driver prepares the data folder, and says where the button is.
    GameClient driver;
    StoreReturningPlayer(driver);
    ArriveAt(driver, "Start");
    const SeenWidget button = driver.Buttons("StartGame").at(0);
    const Json playtimeBefore = driver.Record()["playtime"];
    driver.Quit();

    const std::string log = driver.DataFolder().File("window.log");
    Process server({"Xvfb", "-displayfd", "1", "-screen", "0", "1280x720x24", "-nolisten", "tcp", "-noreset"}, {}, log);
    const std::optional<std::string> display = server.ReadLine();
    ASSERT_TRUE(display) << Contents(log);
    const std::vector<std::string> environment = {"DISPLAY=:" + *display, "SDL_VIDEODRIVER=x11", "ALSOFT_DRIVERS=null"};

    Process game({Process::Sibling("torvask"), "--data", driver.DataFolder().Path(), "--size", "1280x720"}, environment,
                 log);
    ASSERT_TRUE(LogShows(log, "Screen: Start")) << Contents(log);
    const auto click = [&] {
        const std::string x = std::to_string(std::lround(button.CentreX()));
        const std::string y = std::to_string(std::lround(button.CentreY()));
        Process({"xdotool", "mousemove", x, y, "click", "1"}, environment, log).Wait();
    };
    ASSERT_TRUE(LogShows(log, "Screen: Menu", click)) << Contents(log);

    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0) << Contents(log);
    server.Signal(SIGTERM);
    server.Wait();
    driver.Relaunch();
    EXPECT_GT(driver.StoredRecord()["playtime"], playtimeBefore);
}

/// The lines that a program writes to its standard output.
std::string OutputOf(const std::vector<std::string>& command, const std::vector<std::string>& environment)
{
    Process program(command, environment);
    std::string output;
    while (const std::optional<std::string> line = program.ReadLine())
        output += *line + "\n";
    program.Wait();
    return output;
}

// Before there is a game window the reason has a window of its own, which the player closes; the file stays as it was.
TEST(RealWindow, AStoreThatCannotBeUsedIsExplainedInAMessageWindowAndKept)
{
    const TempFolder data;
    const std::string file = data.File("save.sqlite");
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    ASSERT_EQ(sqlite3_exec(database,
                           "CREATE TABLE store (key TEXT PRIMARY KEY, value, origin TEXT NOT NULL);"
                           "INSERT INTO store VALUES ('userData', '{}', 'cloud')",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(database);
    const std::string before = Contents(file);

    const std::string log = data.File("window.log");
    Process server({"Xvfb", "-displayfd", "1", "-screen", "0", "1280x720x24", "-nolisten", "tcp", "-noreset"}, {}, log);
    const std::optional<std::string> display = server.ReadLine();
    ASSERT_TRUE(display) << Contents(log);
    const std::vector<std::string> environment = {"DISPLAY=:" + *display, "ALSOFT_DRIVERS=null"};
    Process game({Process::Sibling("torvask"), "--data", data.Path()}, environment, log);

    // The window's line in the tree ends with its size and place: "Harlune Torvask": ()  471x127+404+197
    const std::regex line(R"("Harlune Torvask": \(\)\s+(\d+)x(\d+)\+(-?\d+)\+(-?\d+))");
    std::smatch found;
    std::string windows;
    for (int tries = 0; tries < 400 && !std::regex_search(windows, found, line); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        windows = OutputOf({"xwininfo", "-root", "-tree"}, environment);
    }
    ASSERT_FALSE(found.empty()) << Contents(log);
    EXPECT_TRUE(LogShows(log, "was saved in a form that this version of the game cannot write"));
    // Its one button takes the return key from under the pointer, which stands in the middle of it.
    const auto middle = [&found](int size, int place) {
        return std::to_string(std::stoi(found[place]) + std::stoi(found[size]) / 2);
    };
    Process({"xdotool", "mousemove", middle(1, 3), middle(2, 4), "key", "Return"}, environment, log).Wait();
    EXPECT_EQ(game.Wait(), 1) << Contents(log);
    server.Signal(SIGTERM);
    server.Wait();
    EXPECT_TRUE(Contents(file) == before);
}

} // namespace
} // namespace torvask
