// The day's counters that the daily tasks are measured on. Changing them saves nothing.
#pragma once

#include "data/User.h"

#include <algorithm>

namespace torvask {

struct UserDailyTaskData {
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
};

} // namespace torvask
