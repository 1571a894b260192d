// The daily tasks: what a day draws, how its window runs on the clock, and that a claim pays once.
#include "../hub/HubTest.h"
#include "data/GlobalUserData.h"
#include "data/TimeSpan.h"
#include "economy/loot/LootboxesGachaViewer.h"
#include "economy/loot/LootboxesVisualizer.h"
#include "engine/core/Random.h"
#include "worldmap/tasks/DailyTaskManager.h"
#include "worldmap/tasks/DailyTaskRules.h"

#include <set>

namespace torvask {
namespace {

using namespace DailyTaskRules;

// Points must match the listed set exactly, while targets need only stay in bounds. A value with
// an even share of three is missed in all 300 draws with a chance of (2/3)^300, next to none.
TEST(DailyTaskRules, EveryKindDrawsATargetAndPointsInItsRange)
{
    struct Range {
        TaskType type;
        int lowest, highest;
        std::set<int> points;
    };
    const Range ranges[] = {
        {TaskType::DuelRaces, 3, 4, {45, 55}},     {TaskType::UndergroundRaces, 3, 4, {45, 55}},
        {TaskType::NewHighScore, 1, 1, {40}},      {TaskType::PerfectNitro, 10, 19, {45, 55}},
        {TaskType::NearMiss, 5, 9, {45, 55, 65}},  {TaskType::CleanRace, 2, 4, {45, 55, 65}},
        {TaskType::DailyRunRaces, 2, 4, {45, 55}}, {TaskType::ChainDrift, 250, 500, {45, 55, 65}},
        {TaskType::WatchVideoAds, 3, 4, {40}},     {TaskType::DailyLogin, 1, 1, {40}},
        {TaskType::UpgradeCar, 2, 4, {55, 65}},
    };
    RandomStream random;
    for (const Range& range : ranges) {
        std::set<int> targets, points;
        for (int draw = 0; draw < 300; ++draw) {
            const TaskObj task = DrawTask(range.type, random);
            EXPECT_EQ(task.state, DailyTaskState::Locked);
            targets.insert(task.max);
            points.insert(task.debrisPoint);
        }
        // A std::set is sorted, so its first and last elements are the lowest and highest targets
        // drawn.
        EXPECT_GE(*targets.begin(), range.lowest) << static_cast<int>(range.type);
        EXPECT_LE(*targets.rbegin(), range.highest) << static_cast<int>(range.type);
        EXPECT_EQ(points, range.points) << static_cast<int>(range.type);
    }
}

// Grades and thresholds are paired by position and nodes are numbered from 0, so node 1 gets the
// threshold 95.
TEST(DailyTaskRules, NodesPayByTheirPlaceAndTheLastOneABox)
{
    const DailyTaskNodePrizeGrade grades[] = {DailyTaskNodePrizeGrade::Common, DailyTaskNodePrizeGrade::Common,
                                              DailyTaskNodePrizeGrade::FinalPrize};
    const int thresholds[] = {45, 95, 200};
    RandomStream random;
    for (int draw = 0; draw < 200; ++draw) {
        const auto nodes = GenerateNodes(grades, thresholds, random);
        ASSERT_EQ(nodes.size(), 3);
        const TaskNode& second = *nodes.Find(1);
        EXPECT_EQ(second.threshold, 95);
        // Quantities keep to steps as well as a range: 2500, 2550 and so on to 3750 for credit,
        // and 60, 65 and so on to 90 otherwise.
        if (second.prizeType == DailyTaskNodePrizeType::Credit)
            EXPECT_TRUE(second.quantity >= 2500 && second.quantity <= 3750 && second.quantity % 50 == 0);
        else
            EXPECT_TRUE(second.quantity >= 60 && second.quantity <= 90 && second.quantity % 5 == 0);
        const TaskNode& last = *nodes.Find(2);
        // The final prize may be either box, so both are accepted.
        EXPECT_TRUE(last.prizeType == DailyTaskNodePrizeType::LootboxA ||
                    last.prizeType == DailyTaskNodePrizeType::LootboxB);
        EXPECT_EQ(last.quantity, 1);
    }
}

TEST(DailyTaskRules, TheWindowIsMeasuredEitherWayRoundAndNeverOverflows)
{
    constexpr std::int64_t start = 639'028'656'000'000'000;
    constexpr std::int64_t hour = TimeSpan::ticksPerHour;
    // The window is 36 s short of a full day: 86'364 s, less 3 * 3600 = 10'800, leaves 75'564.
    EXPECT_EQ(SecondsLeft(start, start + 3 * hour, windowHours), 75'564);
    // A stamp 3 hours ahead of the clock counts as no time passed, so the full window is left and
    // never more than that.
    EXPECT_EQ(SecondsLeft(start, start - 3 * hour, windowHours), 86'364); // a clock turned back
    // A stamp three days ahead still passes for a clock turned back, while one at the far end of
    // the range is damage.
    EXPECT_FALSE(IsDamagedStamp(start, start - 3 * 24 * hour));
    EXPECT_TRUE(IsDamagedStamp(std::numeric_limits<std::int64_t>::max(), start));
    EXPECT_EQ(SecondsLeft(start, start + 24 * hour, windowHours), 0);
    // start minus the lowest 64-bit value does not fit in 64 bits, so a plain subtraction would
    // overflow. The answer has to be 0, a window long over.
    EXPECT_EQ(SecondsLeft(std::numeric_limits<std::int64_t>::min(), start, 8), 0);
    EXPECT_EQ(TimerText(7 * 3600 + 59 * 60 + 58), "07:59:58");
}

TEST(DailyTaskRules, TheRecordReadsBackAndADamagedOneIsRefused)
{
    UserDailyTaskData record;
    record.debrisPoint = 95;
    record.completedDownhill = 7;
    record.LastDailyTaskAccess = 639'028'656'000'000'000;
    record.state = DailyTaskManagerState::Wait;
    record.dailyTasks.Add(
        0, {.taskType = TaskType::CleanRace, .state = DailyTaskState::Claimed, .debrisPoint = 55, .max = 2});
    record.taskNodes.Add(0, {.prizeType = DailyTaskNodePrizeType::Blitz, .quantity = 40, .threshold = 45});
    record.randList = {6};
    const auto read = FromJson(ToJson(record));
    ASSERT_TRUE(read);
    // Compared as text, so every field that ToJson writes has to come back the same.
    EXPECT_EQ(ToJson(*read), ToJson(record));
    EXPECT_NE(ToJson(record).find("\n  \"completedRaces\": 0,"), std::string::npos); // two-space indents

    // Text cut short, a root that is no object, a taskType of 99 and a node key that is no number.
    // The last two are well-formed JSON, so FromJson has to check values as well as syntax.
    for (const char* damaged :
         {"{ torn", "[]", R"({"dailyTasks": {"0": {"taskType": 99, "state": 0, "debrisPoint": 40, "max": 1}}})",
          R"({"taskNodes": {"x": {"prizeType": 0, "quantity": 1, "threshold": 1, "state": 0}}})"})
        EXPECT_FALSE(FromJson(damaged)) << damaged;
}

class DailyTasks : public HubTest {
protected:
    DailyTaskManager& Tasks() { return *hub->taskManager; }

    /// The first slot's task, as finished: its target lowered to what has been done.
    int FinishATask(int points = 0)
    {
        UserDailyTaskData& day = Tasks().dailyData;
        const auto& [slot, task] = *day.dailyTasks.begin();
        // max becomes the count already reached, so the task is complete without a race. The task
        // is replaced whole, and the fields not named here, its state among them, take their
        // defaults. With points at 0 the drawn debrisPoint is kept.
        day.dailyTasks.Replace(slot, {.taskType = task.taskType,
                                      .debrisPoint = points > 0 ? points : task.debrisPoint,
                                      .max = day.Attempt(task.taskType)});
        EXPECT_EQ(Tasks().StateOf(slot), DailyTaskState::Unlocked);
        return slot;
    }

    std::vector<TaskType> Kinds()
    {
        std::vector<TaskType> kinds;
        for (const auto& [slot, task] : Tasks().dailyData.dailyTasks)
            kinds.push_back(task.taskType);
        return kinds;
    }

    // Reads the store and not the manager's memory, so a case can tell what was saved. A readable
    // record must be there already.
    UserDailyTaskData Stored() { return *FromJson(platform.store.GetString("dailyTask")); }
};

TEST_F(DailyTasks, ADayDrawsOnlyWhatCanBeDoneHere)
{
    const std::set<TaskType> doable = {TaskType::NearMiss,     TaskType::CleanRace,  TaskType::UpgradeCar,
                                       TaskType::PerfectNitro, TaskType::ChainDrift, TaskType::WatchVideoAds};
    Tasks().canBeDone = [&](TaskType type) { return doable.contains(type); };
    // Six days, as a single draw could miss the other kinds by luck. Six kinds are doable and a
    // day has five tasks.
    for (int day = 0; day < 6; ++day) {
        // A full day is past the 86'364 s window, so each Init draws anew.
        clock.Advance(24 * TimeSpan::ticksPerHour);
        Tasks().Init();
        ASSERT_EQ(Kinds().size(), 5);
        for (TaskType kind : Kinds())
            EXPECT_TRUE(doable.contains(kind)) << static_cast<int>(kind);
    }
}

TEST_F(DailyTasks, ANewDayComesOnlyAfterTheWindowAndNotByTurningTheClockBack)
{
    Tasks().Init();
    const std::string firstDay = platform.store.GetString("dailyTask");
    // The count serves as a marker: a new day sets it to 0, so a 3 shows that the day is still the
    // same.
    Tasks().dailyData.SetNearMissAttempt(3);

    clock.Advance(-72 * TimeSpan::ticksPerHour); // a clock moved back three days, and then forward again
    Tasks().Init();
    EXPECT_EQ(Tasks().dailyData.nearMissAttempt, 3);
    EXPECT_EQ(Stored().dailyTasks, FromJson(firstDay)->dailyTasks);
    // Close to the full window of 86'364 s, and not three days longer.
    EXPECT_GT(Tasks().countdown, 86'000);
    clock.Advance(72 * TimeSpan::ticksPerHour);
    Tasks().Init();
    EXPECT_EQ(Tasks().dailyData.nearMissAttempt, 3);

    // The window still runs from the first access, as turning the clock back and forth adds up to
    // nothing. 23 hours are inside it, and the hour added below goes past it.
    clock.Advance(23 * TimeSpan::ticksPerHour);
    Tasks().Init();
    EXPECT_EQ(Tasks().dailyData.nearMissAttempt, 3);

    clock.Advance(TimeSpan::ticksPerHour);
    Tasks().Init();
    EXPECT_EQ(Tasks().dailyData.nearMissAttempt, 0);
    EXPECT_EQ(Tasks().dailyData.debrisPoint, 0);
}

TEST_F(DailyTasks, OpeningTheScreenKeepsTheCountersNotYetSaved)
{
    Tasks().Init();
    // Both counts are in memory only at this point. Opening the screen must not put the older
    // stored record over them.
    Tasks().dailyData.SetCleanRaceAttempt();
    Tasks().dailyData.SetNearMissAttempt(5);
    Tasks().Open();
    Tasks().Close();
    Tasks().Open();
    EXPECT_EQ(Tasks().dailyData.cleanRaceAttempt, 1);
    EXPECT_EQ(Stored().nearMissAttempt, 5);
}

TEST_F(DailyTasks, AClaimIsStoredClaimedWithItsPointsSoAKillCannotPayItAgain)
{
    Tasks().Init();
    const int slot = FinishATask();
    const int points = Tasks().dailyData.dailyTasks.Find(slot)->debrisPoint;
    EXPECT_TRUE(Tasks().ClaimTask(slot));
    EXPECT_FALSE(Tasks().ClaimTask(slot));

    // What a kill leaves behind is what a new launch reads.
    ScoreReports reports;
    // A second manager on the same store takes the place of a new launch. The points and the
    // claimed state must both be in the record: without the state the task could pay again, and
    // without the points the player would lose them.
    DailyTaskManager relaunched(platform.store, reports);
    EXPECT_EQ(relaunched.dailyData.debrisPoint, points);
    EXPECT_EQ(relaunched.dailyData.dailyTasks.Find(slot)->state, DailyTaskState::Claimed);
    EXPECT_EQ(relaunched.StateOf(slot), DailyTaskState::Claimed);
}

TEST_F(DailyTasks, APrizeNodeUnlocksAtItsThresholdAndPaysOnce)
{
    Tasks().Init();
    UserDailyTaskData& day = Tasks().dailyData;
    TaskNode& first = *day.taskNodes.Find(0);
    // The drawn prize is random, so the node is set to 40 blitz to give a known sum to look for.
    first.prizeType = DailyTaskNodePrizeType::Blitz;
    first.quantity = 40;
    EXPECT_FALSE(Tasks().ClaimNode(0));

    // One task worth exactly the threshold: from 0 points, reaching it is enough to unlock the
    // node.
    const int slot = FinishATask(first.threshold);
    ASSERT_TRUE(Tasks().ClaimTask(slot));
    EXPECT_EQ(day.taskNodes.Find(0)->state, DailyTaskNodeState::Unlocked);
    EXPECT_TRUE(Tasks().notifOn());

    const int blitz = hub->userData->data.blitz;
    EXPECT_TRUE(Tasks().ClaimNode(0));
    EXPECT_FALSE(Tasks().ClaimNode(0));
    // The claim and its pay are stored in the same frame, before the panel has counted anything up.
    EXPECT_EQ(Stored().taskNodes.Find(0)->state, DailyTaskNodeState::Claimed);
    EXPECT_NE(platform.store.GetString("userData").find(fmt::format("\"blitz\": {}", blitz + 40)), std::string::npos);
    // Time for the panel to play out. The balance is still only 40 up, so the counting is not a
    // second payment.
    Run(8);
    EXPECT_EQ(hub->userData->data.blitz, blitz + 40);
}

// A box node's box comes out on the pedestal, of the node's grade, saying where it is from; it is the player's from
// the claim on, and opens into its reveal.
TEST_F(DailyTasks, ABoxNodeOpensItsBoxOnThePedestal)
{
    Tasks().Init();
    TaskNode& first = *Tasks().dailyData.taskNodes.Find(0);
    // Replaces the drawn prize so that the box is known: LootboxB is the one that comes out as
    // Epic.
    first.prizeType = DailyTaskNodePrizeType::LootboxB;
    ASSERT_TRUE(Tasks().ClaimTask(FinishATask(first.threshold)));
    Run(0.1f);
    // Taken after the task's claim, so that the change seen further down belongs to the node's
    // claim.
    const std::string before = platform.store.GetString("userData");

    ASSERT_TRUE(Tasks().ClaimNode(0));
    Run(0.5f);
    LootboxesVisualizer& pedestal = *hub->lootboxVisualizer;
    EXPECT_TRUE(pedestal.isOpen);
    EXPECT_EQ(pedestal.lootType, LootBoxType::Epic);
    EXPECT_TRUE(Shows("Epic Box"));
    EXPECT_TRUE(Shows("Daily Task Prize"));
    EXPECT_TRUE(CanTap("OpenBoxes"));
    EXPECT_NE(platform.store.GetString("userData"), before) << "the box's contents are saved with the claim";
    pedestal.OpenBoxes();
    Run(4);
    EXPECT_TRUE(hub->gachaViewer->isOpen);
}

} // namespace
} // namespace torvask
