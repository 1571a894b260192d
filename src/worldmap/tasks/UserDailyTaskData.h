// The daily-task record: the day's tasks and prize nodes, the points claimed toward them, and the day's counters that
// the tasks are measured on. Changing a counter saves nothing; `DailyTaskManager` owns the record and stores it.
#pragma once

#include "data/OrderedMap.h"
#include "data/User.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace torvask {

enum class TaskType {
    FreeStyleRaces,
    OutrunRaces,
    DuelRaces,
    TougeRaces,
    UndergroundRaces,
    NewHighScore,
    PerfectNitro,
    NearMiss,
    CleanRace,
    DailyRunRaces,
    ChainDrift,
    WatchVideoAds,
    DailyLogin,
    UpgradeCar,
};
enum class DailyTaskState { Unlocked, Locked, Claimed };
enum class DailyTaskNodeState { Locked, Unlocked, Claimed };
enum class DailyTaskNodePrizeType { Credit, Blitz, LootboxA, LootboxB };
enum class DailyTaskNodePrizeGrade { Common, FinalPrize };
enum class DailyTaskManagerState { Idle, Wait };

struct TaskObj {
    TaskType taskType = TaskType::DuelRaces;
    DailyTaskState state = DailyTaskState::Locked;
    int debrisPoint = 0;
    int max = 0;

    bool operator==(const TaskObj&) const = default;
};

struct TaskNode {
    DailyTaskNodePrizeType prizeType = DailyTaskNodePrizeType::Credit;
    int quantity = 0;
    int threshold = 0;
    DailyTaskNodeState state = DailyTaskNodeState::Locked;

    bool operator==(const TaskNode&) const = default;
};

struct UserDailyTaskData {
    int debrisPoint = 0;
    int completedRaces = 0;
    int completedFreestyleRaces = 0;
    int completedDownhill = 0;
    int completedDuelRaces = 0;
    int completedOutrunRaces = 0;
    int completedTougeRaces = 0;
    int completedDailyRunner = 0;
    int completedBossRaces = 0;
    int newHighScoreAttempt = 0;
    int cleanRaceAttempt = 0;
    int perfectNitroAttempt = 0;
    int nearMissAttempt = 0;
    int chainDriftAttemptScore = 0;
    int upgradeAttempt = 0;
    int watchAds = 0;
    int dailyLogin = 0;
    /// Ticks of the device's local clock at the last reset.
    std::int64_t LastDailyTaskAccess = 0;
    DailyTaskManagerState state = DailyTaskManagerState::Idle;
    OrderedMap<int, TaskObj> dailyTasks;
    OrderedMap<int, TaskNode> taskNodes;
    /// Slot i shows the task definition at index randList[i].
    std::vector<int> randList;

    void SetCompletedRacesAttempt() { User::Increase(completedRaces, 1); }
    void SetCompletedFreestyleRaceAttempt() { User::Increase(completedFreestyleRaces, 1); }
    void SetCompletedDownhillRaceAttempt() { User::Increase(completedDownhill, 1); }
    void SetCompletedDuelRacesAttempt() { User::Increase(completedDuelRaces, 1); }
    void SetCompletedOutrunRacesAttempt() { User::Increase(completedOutrunRaces, 1); }
    void SetCompletedTougeRacesAttempt() { User::Increase(completedTougeRaces, 1); }
    void SetCompleteDailyRunnerAttempt() { User::Increase(completedDailyRunner, 1); }
    void SetCompleteBossRaceAttempt() { User::Increase(completedBossRaces, 1); }
    void SetNewHighScoreAttempt(int score) { newHighScoreAttempt = std::max(newHighScoreAttempt, score); }
    void SetCleanRaceAttempt() { User::Increase(cleanRaceAttempt, 1); }
    void SetPerfectNitroAttempt() { User::Increase(perfectNitroAttempt, 1); }
    void SetNearMissAttempt(int count) { User::Increase(nearMissAttempt, count); }
    void SetDriftChainScoreAttempt(int score) { chainDriftAttemptScore = std::max(chainDriftAttemptScore, score); }
    void IncreaseUpgradeAttempt() { User::Increase(upgradeAttempt, 1); }
    void WatchAds() { User::Increase(watchAds, 1); }
    void LoginAttempt() { dailyLogin = 1; }

    void AddDebrisPoint(int points) { User::Increase(debrisPoint, points); }
    /// Only a slot that exists.
    void SetDailyTaskData(int id, const TaskObj& task);
    void SetTaskNode(int id, const TaskNode& node);
    /// The points and every counter to 0, except `completedDownhill`.
    void ResetDailyTaskData();

    /// The counter that a task of that type is measured on.
    int Attempt(TaskType type) const;
};

} // namespace torvask
