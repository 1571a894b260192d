// Every race type from its entrance to its result, driven by the bot.
#include "bot/Lesson.h"
#include "bot/Steps.h"

#include <gtest/gtest.h>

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

float TrafficLine(const RoadView& road)
{
    const auto car = NextAhead(road, road.traffic);
    return car ? car->x : 0;
}

/// Drives into every car on the road. Returns the healths that it passed through.
std::vector<float> CrashOut(GameClient& game)
{
    game.WaitUntil("the start", [&] { return IsRacing(game); });
    RaceDriver driver(game, {.style = DrivingStyle::Grip, .useNitro = false});
    driver.line = TrafficLine;
    std::vector<float> healths{100};
    const auto lost = [&] {
        if (const float health = RoadView::Look(game).health; health != healths.back())
            healths.push_back(health);
        return !IsRacing(game);
    };
    driver.DriveUntil("the crash", lost, 300);
    driver.GetHands().LetGo();
    return healths;
}

class EachRaceType : public testing::TestWithParam<RaceCase> {
protected:
    void SetUp() override { LaunchIntoRace(game, GetParam().point); }
    void TearDown() override { EXPECT_EQ(game.Status().errors, 0) << game.Log(); }

    GameClient game;
};

TEST_P(EachRaceType, IsWonByDrivingAndBookedOnTheMap)
{
    RaceDriver(game, {.style = GetParam().style}).DriveRace();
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
    game.WaitForMenu("GameOver", 600);
    game.WaitUntil("the lose screen", [&] { return game.Shows("You Lose") || game.Shows("Crash"); });
    if (game.Shows("You Lose")) { // the advice fits how the race is won: by position, or by drifting
        const bool byPosition = GetParam().style == DrivingStyle::Grip;
        EXPECT_EQ(game.Shows("keep your grip"), byPosition);
        EXPECT_EQ(game.Shows("Hold your drifts longer"), !byPosition);
    }
    game.Tap("BackToWorldmap");
    ReturnToMap(game);

    const Json record = game.Record();
    EXPECT_EQ(record["races"][GetParam().point], Json({{"state", 1}, {"star", 0}}));
    EXPECT_EQ(record["racesLose"], 1);
    EXPECT_EQ(record["credit"], before["credit"]);
}

INSTANTIATE_TEST_SUITE_P(Race, EachRaceType, testing::ValuesIn(races),
                         [](const auto& test) { return test.param.name; });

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
    LaunchIntoRace(game, "Point 2-1B");
    EXPECT_EQ(CrashOut(game), std::vector<float>({100, 67, 34, 1, 0}));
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

} // namespace
} // namespace torvask
