// The daily run: a district's roster, its 8-hour window on the clock, and a runner raced once and paid as its card
// says.
#include "../hub/HubTest.h"
#include "data/GlobalUserData.h"
#include "worldmap/WorldMapHandler.h"
#include "worldmap/dailyrun/DailyRunManager.h"

namespace torvask {
namespace {

constexpr std::int64_t hour = 3600 * DateTime::ticksPerSecond;

class DailyRun : public HubTest {
protected:
    DailyRunManager& Board() { return *hub->dailyRun; }

    // Parses the stored text afresh, so it shows what was saved and not what the board holds in
    // memory. A readable record must already be in the store, since the optional is dereferenced.
    RunData Stored() { return *DailyRunRules::FromJson(platform.store.GetString("RunnerData")); }

    // The board is reached through the stage select menu, and each step gets 1.5 s to settle
    // before the next.
    void OpenBoard(int district)
    {
        hub->StageSelectMenu();
        Run(1.5f);
        Board().Init(district);
        Run(1.5f);
        ASSERT_EQ(hub->MState, MenuState::DailyRun);
    }
};

TEST_F(DailyRun, ARosterIsDrawnOnceAndEachDistrictKeepsItsOwnInTheStore)
{
    OpenBoard(0);
    const std::string first = hub->worldMap->districtContainer[0].districtData.disctricId;
    const std::string second = hub->worldMap->districtContainer[1].districtData.disctricId;
    Board().Roster(1);
    const RunData stored = Stored();
    ASSERT_EQ(stored.size(), 2);
    for (const std::string& id : {first, second}) {
        EXPECT_EQ(stored.at(id).runnerData.size(), 5);
        // 1 marks a runner still to be raced and 0 one that is used. The parentheses make five
        // ones, where braces would make a 5 and a 1.
        EXPECT_EQ(stored.at(id).runnerSlot, std::vector<int>(5, 1));
    }
    // The first board's roster survives the second's registration, and a relaunch reads both.
    EXPECT_EQ(DailyRunManager(platform.store).runData, stored);
}

TEST_F(DailyRun, ARunnerIsRacedOnceAndPaidAsItsCardSays)
{
    OpenBoard(0);
    // Copied before the race starts, so the race is compared with the card as it was drawn.
    const Runner runner = Board().Roster(0).runnerData[2];
    ASSERT_TRUE(Board().RaceRunner(2));
    EXPECT_FALSE(Board().RaceRunner(2));
    // begin() is district 0's record, as no other board has been registered yet.
    EXPECT_EQ(Stored().begin()->second.runnerSlot[2], 0);

    const WorldMapHandler& map = *hub->worldMap;
    EXPECT_EQ(map.racePointType, RacePointType::DailyRun);
    EXPECT_EQ(map.difficulty, runner.difficulty);
    EXPECT_EQ(map.rewardExp(), runner.exp);
    EXPECT_EQ(map.baseRewardCredit(), runner.credit);
    EXPECT_EQ(map.baseRep(), runner.baseRep);
    EXPECT_EQ(map.selectedRace->data.sceneName, runner.scene);
}

TEST_F(DailyRun, TheRosterIsDrawnAgainAfterEightHoursOrAnAdvertAndNotByAnotherBoard)
{
    OpenBoard(0);
    const std::int64_t firstDraw = Board().Roster(0).lastTimeAccess;
    ASSERT_TRUE(Board().RaceRunner(0));
    Run(4); // into the race scene
    const std::string id = hub->worldMap->districtContainer[1].districtData.disctricId;
    Board().Roster(1);
    const std::int64_t secondStamp = Stored().at(id).lastTimeAccess;

    clock.Advance(7 * hour);
    hub->BackHome();
    Run(6);
    OpenBoard(0);
    EXPECT_EQ(Board().Roster(0).runnerSlot[0], 0); // still used, seven hours on
    Run(1);
    EXPECT_EQ(Stored().at(id).lastTimeAccess, secondStamp); // the other board runs on its own stamp

    // With the 7 hours above this comes to one second over the eight since firstDraw.
    clock.Advance(hour + DateTime::ticksPerSecond);
    Run(0.5f);
    EXPECT_EQ(Board().Roster(0).runnerSlot, std::vector<int>(5, 1));
    EXPECT_GE(Board().Roster(0).lastTimeAccess, firstDraw + 8 * hour);

    const std::int64_t drawn = Board().Roster(0).lastTimeAccess;
    clock.Advance(hour);
    // Only an hour into the new window, so by time alone about 25'200 s would be left. The reset
    // gives back nearly the full 8 * 3600 = 28'800.
    Board().ResetTimer();
    EXPECT_GT(Board().Roster(0).lastTimeAccess, drawn);
    EXPECT_GT(Board().containers[0].countdown, 28'790);
}

TEST_F(DailyRun, ADamagedStoreIsCopiedAsideAndDrawnAnew)
{
    // Well-formed JSON whose runner is not a full record, so it is refused for its content and not
    // for its syntax.
    platform.store.SetString("RunnerData", R"({"district_shinjuku": {"runnerData": [{"type": 42}]}})");
    DailyRunManager board(platform.store);
    EXPECT_TRUE(board.runData.empty());
    EXPECT_TRUE(platform.store.Has("RunnerData.unreadable"));
}

} // namespace
} // namespace torvask
