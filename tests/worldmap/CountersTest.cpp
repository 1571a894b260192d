// The counters that listen to the game's events: the statistics, the day's tasks and the achievements.
#include "data/GlobalUserData.h"
#include "hub/HubTest.h"
#include "platform/GameServices.h"
#include "worldmap/tasks/DailyTaskManager.h"

namespace torvask {
namespace {

class Counters : public HubTest {
protected:
    /// The achievements that the game service has been told of.
    bool Reported(const std::string& achievement)
    {
        Run(0.2f);
        return static_cast<const LocalGameServices&>(*platform.gameServices).Unlocked().contains(achievement);
    }
};

// Each event is counted once by each listener, and the achievements, which hear it after the statistics, read the
// statistics as they stand once it is counted.
TEST_F(Counters, WhatTheEventsTellIsCountedOnceByEachCounter)
{
    User& user = hub->userData->data;
    const UserDailyTaskData& day = hub->taskManager->dailyData;
    GameEvents& events = hub->events;

    const RewardData race{.raceType = RaceType::Duel, .distance = 1200, .driftPoint = 5000, .avoidCrash = 3};
    events.Send(RaceFinished{.result = race, .clean = true});
    events.Send(RaceFinished{.result = race, .clean = false});
    EXPECT_EQ(std::tuple(user.longestDrift, user.totalDistance, user.totalNearMiss, user.totalCleanRace),
              std::tuple(5000, 2400.0, 6, 1));
    EXPECT_EQ(day.cleanRaceAttempt, 1);

    user.AddRacesWon();
    events.Send(RaceWon{.race = RaceType::Duel, .point = RacePointType::Underground});
    events.Send(RaceWon{.race = RaceType::Tutorial, .point = RacePointType::Underground});
    events.Send(RaceWon{.race = RaceType::Duel, .point = RacePointType::DailyRun});
    EXPECT_EQ(std::tuple(day.completedRaces, day.completedDuelRaces, day.completedDailyRunner), std::tuple(1, 1, 1));
    EXPECT_EQ(user.dailyRunWin, 1);
    EXPECT_TRUE(Reported("achievement_eat_my_dust")) << "the first win";

    events.Send(RaceDecided{.won = true});
    events.Send(RaceDecided{.won = false});
    EXPECT_EQ(user.totalRaces, 2);

    user.bossDefeated = 1;
    events.Send(CareerRaceCompleted{.bossBeaten = false});
    EXPECT_FALSE(Reported("achievement_youre_the_boss")) << "a win that beat no boss";
    events.Send(CareerRaceCompleted{.bossBeaten = true});
    EXPECT_TRUE(Reported("achievement_youre_the_boss")) << "the first boss";

    events.Send(PerfectNitro{});
    EXPECT_EQ(day.perfectNitroAttempt, 1);

    EXPECT_FALSE(Reported("achievement_maxed_out"));
    events.Send(CarFullyUpgraded{.car = "Kitsune"});
    events.Send(CarFullyUpgraded{.car = "Kitsune"});
    EXPECT_EQ(user.fullyUpgradedCars.size(), 1);
    EXPECT_TRUE(Reported("achievement_maxed_out")) << "a car fully upgraded";
}

} // namespace
} // namespace torvask
