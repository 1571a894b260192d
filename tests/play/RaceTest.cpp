// Every race type from its entrance to its result, driven by the bot.
#include "bot/Lesson.h"
#include "bot/RaceAttempt.h"
#include "bot/Steps.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace torvask {
namespace {

struct RaceCase {
    const char* name;
    const char* point;
    DrivingStyle style;
};

void PrintTo(const RaceCase& race, std::ostream* out)
{
    *out << race.point;
}

const RaceCase races[] = {
    {"FreeStyle", "Point 1-1A", DrivingStyle::Drift}, {"Duel", "Point 1-1B", DrivingStyle::Grip},
    {"Outrun", "Point 1-1C", DrivingStyle::Grip},     {"Touge", "Point 1-2A", DrivingStyle::Drift},
    {"Downhill", "Point 1-2C", DrivingStyle::Drift},  {"BossDuel", "Point 1-3A", DrivingStyle::Grip},
    {"BossTouge", "Point 2-3A", DrivingStyle::Drift},
};

/// Drives into every car on the road. Returns the healths that it passed through; `label` is the last health that
/// the HUD showed.
std::vector<float> CrashOut(GameClient& game, std::string* label = nullptr)
{
    std::vector<float> healths{100};
    DriveIntoTraffic(game, [&] {
        if (const float health = RoadView::Look(game).health; health != healths.back())
            healths.push_back(health);
        if (const std::string shown = game.TextOf("HealthText"); label && !shown.empty())
            *label = shown;
    });
    return healths;
}

/// As a returning player who has every race open, by touch from the start screen.
void TouchIntoRace(GameClient& game, const std::string& point)
{
    StoreReturningPlayer(game, EveryRaceOpen());
    GoToMainMenu(game);
    EnterRaceByTouch(game, point);
}

class EachRaceType : public testing::TestWithParam<RaceCase> {
protected:
    void SetUp() override { TouchIntoRace(game, GetParam().point); }
    void TearDown() override { EXPECT_EQ(game.Status().errors, 0) << game.Log(); }

    GameClient game;
};

#ifndef __SANITIZE_ADDRESS__ // which counts what the graphics driver allocates as the game's
// The race made ready at its start what it shows later: the road's themes, the traffic, the HUD's pictures and
// glyphs. A frame drawn after the start, with the HUD and the road first seen in it, allocates nothing.
TEST(RaceFrames, DrawnOnceTheRaceIsUnderWayAllocateNothing)
{
    GameClient game({.width = 640, .height = 360});
    TouchIntoRace(game, "Point 1-2B");
    // As in the game, the frame that loads the race is drawn.
    game.Ask("stats", {{"frames", 1}});
    RaceDriver driver(game);
    game.WaitUntil("the start", [&] { return IsRacing(game); });
    driver.DriveFor(8);
    std::vector<int> allocating;
    for (int frame = 0; frame < 300 && IsRacing(game); ++frame) {
        if (frame % 3 == 0)
            driver.Tick();
        const Json stats = game.Ask("stats", {{"frames", 1}});
        if (stats["allocations"].get<int>() + stats["drawAllocations"].get<int>() > 0)
            allocating.push_back(frame);
    }
    EXPECT_EQ(allocating, std::vector<int>{});
}
#endif

TEST_P(EachRaceType, IsWonByDrivingAndBookedOnTheMap)
{
    RaceDriver driver(game, {.style = GetParam().style});
    game.WaitUntil("the start", [&] { return IsRacing(game); });
    PassTutorial(game);
    driver.DriveFor(8);
    // Every number of this type's bars is on the screen and changing.
    const Json stats = game.Ask("stats", {{"frames", 30}, {"draw", false}});
#ifndef __SANITIZE_ADDRESS__ // which gives each routine a block of its own, to catch a use after free
    EXPECT_EQ(stats["allocations"], 0);
#endif
    driver.DriveRace();
    ASSERT_EQ(game.Status().race, "Win");
    ReturnToMap(game);

    const Json record = game.Record();
    EXPECT_GE(record["races"][GetParam().point]["state"], 2);
    EXPECT_GE(record["races"][GetParam().point]["star"], 1);
    EXPECT_EQ(record["racesWon"], 1);
    EXPECT_EQ(record["totalRaces"], 1);
}

TEST_P(EachRaceType, IsLostWithNoInputAndPaysNothing)
{
    const Json before = game.StoredRecord();
    RaceAttempt attempt;
    DriveAttempt(game, Player::Idle, 1, attempt);
    EXPECT_FALSE(attempt.won);
    EXPECT_EQ(game.Status().race, "Lose");
    game.WaitUntil("the lose screen", [&] { return game.Shows("You Lose") || game.Shows("Crash"); });
    if (game.Shows("You Lose")) { // the advice fits how the race is won: by position, or by drifting
        const bool byPosition = GetParam().style == DrivingStyle::Grip;
        EXPECT_EQ(game.Shows("keep your grip"), byPosition);
        EXPECT_EQ(game.Shows("Hold your drifts longer"), !byPosition);
    }
    game.WaitUntil("its buttons", [&] { return game.CanTap("Restart"); });
    if (game.Shows("You Lose")) {
        // What the player did, against what was needed: the gap for a race won by position, else the score.
        const bool byPosition = GetParam().style == DrivingStyle::Grip;
        EXPECT_TRUE(game.Shows(byPosition ? "Gap to rival" : "Your score"));
    }
    EXPECT_FALSE(game.CanTap("Continue"));
    game.Tap("BackToWorldmap");
    ReturnToMap(game);

    const Json record = game.Record();
    EXPECT_EQ(record["races"][GetParam().point], Json({{"state", 1}, {"star", 0}}));
    EXPECT_EQ(record["racesLose"], 1);
    EXPECT_EQ(record["credit"], before["credit"]);
}

INSTANTIATE_TEST_SUITE_P(Race, EachRaceType, testing::ValuesIn(races),
                         [](const auto& test) { return test.param.name; });

TEST(Race, ADuelDrivenByKeysKeepsTheRivalInSightToTheFinish)
{
    GameClient game;
    TouchIntoRace(game, "Point 1-1B");
    RaceDriver driver(game, {.style = DrivingStyle::Grip, .keyboard = true});
    game.WaitUntil("the start", [&] { return IsRacing(game); });
    PassTutorial(game);
    int looks = 0;
    int unseen = 0;
    const auto finished = [&] {
        // Twice a second: its name plate over the car, its beacon with the gap, or the arrow to it close behind.
        if (++looks % 10 == 0) {
            const auto widgets = game.Widgets();
            const auto shown = [&widgets](const char* name) {
                return std::ranges::count(widgets, std::string(name), &SeenWidget::name) > 0;
            };
            unseen += !shown("RivalName") && !shown("GapName") && !shown("RivalArrow");
        }
        return !IsRacing(game);
    };
    driver.DriveUntil("the finish", finished, 400);
    driver.GetHands().LetGo();
    EXPECT_GT(looks, 100);
    EXPECT_EQ(unseen, 0);
    EXPECT_TRUE(game.Status().race == "Win" || game.Status().race == "Lose") << game.Status().race;
    EXPECT_EQ(game.Status().errors, 0) << game.Log();
}

TEST(Race, TheLessonIsFinishedByTouchFromAnEmptyDataFolderAndEarnsNoStars)
{
    GameClient game;
    Consent(game);
    DriveLesson(game);
    const Json record = game.Record();
    EXPECT_EQ(record["tutorial"]["Mechanic"], 1);
    EXPECT_EQ(record["races"]["Point 1-1A"]["star"], 0);
    EXPECT_EQ(game.Status().errors, 0) << game.Log();
}

TEST(Race, ACrashStopsHealthAtZeroAndCountsOnceAndARestartBeginsAfresh)
{
    GameClient game;
    TouchIntoRace(game, "Point 2-1B");
    std::string label;
    EXPECT_EQ(CrashOut(game, &label), std::vector<float>({100, 67, 34, 1, 0}));
    EXPECT_EQ(label, "HP\n0%");
    game.WaitForText("Crash");
    game.Wait(10);
    EXPECT_EQ(game.Status().race, "RaceBegin") << "the rule decides nothing once the car is lost";
    EXPECT_EQ(game.Record()["racesLose"], 1);

    game.Tap("Restart");
    game.WaitUntil("the new start", [&] { return IsRacing(game); });
    const RoadView road = RoadView::Look(game);
    EXPECT_EQ(road.health, 100);
    EXPECT_EQ(road.score, 0);
    EXPECT_EQ(game.Status().errors, 0) << game.Log();
}

TEST(Race, AnEndlessRunEndsInACrashAndKeepsOnlyItsBestScore)
{
    GameClient game;
    LaunchIntoDriftRun(game);
    RaceDriver(game).DriveFor(60);
    CrashOut(game);
    const int best = RoadView::Look(game).score;
    game.WaitUntil("the buttons", [&] { return game.CanTap("Restart"); });
    EXPECT_TRUE(game.CanTap("BackToWorldmap"));
    EXPECT_FALSE(game.CanTap("Continue"));
    EXPECT_TRUE(game.Shows("New High Score"));
    EXPECT_EQ(game.TextOf("RunScore"), std::to_string(best));

    game.Tap("Restart");
    CrashOut(game);
    game.WaitForText("Highscore");
    game.Tap("BackToWorldmap");
    game.WaitUntil("the home scene", [&] { return game.Status().scene == "Home"; });
    EXPECT_EQ(game.Record()["highScoreRun"]["district_shinjuku"], best);
    EXPECT_EQ(game.Status().errors, 0) << game.Log();
}

enum class Way { Restart, Leave, Quit };

struct Interruption {
    const char* moment;
    Way way;
};

void PrintTo(const Interruption& interruption, std::ostream* out)
{
    *out << interruption.moment;
}

std::string InterruptionName(const testing::TestParamInfo<Interruption>& test)
{
    constexpr std::array<const char*, 3> ways = {"Restart", "Leave", "Quit"};
    return std::string(test.param.moment) + ways.at(static_cast<std::size_t>(test.param.way));
}

class EachInterruption : public testing::TestWithParam<Interruption> {
protected:
    void TearDown() override { EXPECT_EQ(game.Status().errors, 0) << game.Log(); }

    void Reach(std::string_view moment)
    {
        const auto shown = [this](const char* name) {
            return [this, name] { return std::ranges::count(game.Widgets(), name, &SeenWidget::name) > 0; };
        };
        if (moment == "entrance")
            return game.WaitUntil("the objective", shown("Objective"));
        if (moment == "countdown")
            return game.WaitUntil("the countdown", shown("StartCount"));
        game.WaitUntil("the start", [&] { return IsRacing(game); });
        if (moment == "nitro") {
            driver.options.useNitro = true;
            driver.DriveUntil("nitro speed", [this] { return driver.Road().player.speed > 25; });
        } else {
            driver.line = TrafficLine;
            driver.DriveUntil("a hit", [this] { return driver.Road().health < 100; });
        }
        driver.GetHands().LetGo();
    }

    GameClient game;
    RaceDriver driver{game, {.style = DrivingStyle::Grip, .useNitro = false}};
};

// Before the start the game takes no pause, so the window's close is the only way out.
TEST_P(EachInterruption, LeavesNothingBehind)
{
    const char* point = "Point 2-1B";
    TouchIntoRace(game, point);
    Reach(GetParam().moment);
    switch (GetParam().way) {
    case Way::Quit:
        game.Quit();
        game.Relaunch();
        GoToMainMenu(game);
        break;
    case Way::Restart:
        game.Tap("PauseGame");
        game.Tap("ReloadLevel");
        break;
    case Way::Leave:
        game.Tap("PauseGame");
        game.Tap("BackToHome");
        GoToMainMenu(game);
        break;
    }
    if (GetParam().way != Way::Restart)
        EnterRaceByTouch(game, point);
    game.WaitUntil("the next start", [&] { return IsRacing(game); });
    const RoadView road = RoadView::Look(game);
    EXPECT_EQ(road.health, 100);
    EXPECT_EQ(road.score, 0);
    EXPECT_EQ(game.TextOf("HealthText"), "HP\n100%");
    game.Wait(2);
    EXPECT_GT(RoadView::Look(game).player.speed, road.player.speed);
}

INSTANTIATE_TEST_SUITE_P(Race, EachInterruption,
                         testing::Values(Interruption{"entrance", Way::Quit}, Interruption{"countdown", Way::Quit},
                                         Interruption{"nitro", Way::Restart}, Interruption{"nitro", Way::Leave},
                                         Interruption{"blink", Way::Restart}, Interruption{"blink", Way::Leave},
                                         Interruption{"blink", Way::Quit}),
                         InterruptionName);

} // namespace
} // namespace torvask
