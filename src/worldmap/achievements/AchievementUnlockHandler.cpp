/*
 * Turns game events into reports to the game service. Each listener names the achievement types
 * its event can have moved, and UnlockAchievement compares their targets with the player's record.
 * Nothing is counted or remembered here: scores are read from the record at that moment, so the
 * statistic must be updated before the event's turn comes here. Reports are repeated freely, and a
 * sign-in sends all reached ones.
 */
#include "worldmap/achievements/AchievementUnlockHandler.h"

#include "data/GlobalUserData.h"
#include "engine/core/Log.h"
#include "hub/GameManager.h"

namespace torvask {

void AchievementUnlockHandler::Created()
{
    using enum AchievementType;
    GameEvents& events = Hub().events;
    events.Listen<RaceFinished>(*this, [this](const RaceFinished& race) {
        UnlockAchievement(Drifting);
        UnlockAchievement(NearMiss);
        if (race.clean)
            UnlockAchievement(CleanRace);
    });
    events.Listen<RaceWon>(*this, [this](const RaceWon& won) {
        if (won.point == RacePointType::Underground)
            UnlockAchievement(FinishRace);
        else if (won.point == RacePointType::DailyRun)
            UnlockAchievement(DailyRun);
    });
    // Sent after the career has booked the win, so the boss count and completed races already
    // include it.
    events.Listen<CareerRaceCompleted>(*this, [this](const CareerRaceCompleted& race) {
        if (race.bossBeaten)
            UnlockAchievement(DefeatBosses);
        UnlockAchievement(CompleteRace);
    });
    // What a clean race reached is told again each time the map opens.
    events.Listen<MapOpened>(*this, [this](const MapOpened&) { UnlockAchievement(CleanRace); });
    events.Listen<CarBought>(*this, [this](const CarBought&) { UnlockAchievement(BuyCar); });
    events.Listen<CarFullyUpgraded>(*this, [this](const CarFullyUpgraded&) { UnlockAchievement(FullyUpgradeCar); });
    // Any kind other than Performance counts as visual, the same split as PlayerStatistics makes.
    events.Listen<UpgradeApplied>(*this, [this](const UpgradeApplied& upgrade) {
        UnlockAchievement(upgrade.kind == UpgradeKind::Performance ? UpgradeCarPerformance : UpgradeCarVisual);
    });
    events.Listen<GameServiceSignedIn>(*this, [this](const GameServiceSignedIn&) { CheckStatsAllAchievement(); });
}

void AchievementUnlockHandler::UnlockAchievement(AchievementType type)
{
    // One type can have several targets, and the loop does not stop at the first: with targets of
    // 10, 50 and 100, a score of 60 reports the first two.
    for (const Achievement& goal : AchievementList())
        if (goal.type == type && goal.score <= UserScore(type)) {
            Log::Info("Achievement reached: {}", goal.achievementId);
            Hub().gameService.unlockAchievement(GameServicesConstant::AchievementId(goal.GPSId));
        }
}

void AchievementUnlockHandler::CheckStatsAllAchievement()
{
    for (const Achievement& goal : AchievementList())
        if (goal.score <= UserScore(goal.type))
            Hub().gameService.unlockAchievement(GameServicesConstant::AchievementId(goal.GPSId));
}

// The one place that ties a type to its statistic; the achievements tab reads its progress from
// here too, so both agree on what is reached.
int AchievementUnlockHandler::UserScore(AchievementType type) const
{
    using enum AchievementType;
    const User& user = userData.data;
    switch (type) {
    case FinishRace: return user.racesWon;
    case NearMiss: return user.totalNearMiss;
    // The best single chain, not a sum over races.
    case Drifting: return user.longestChainedDrift;
    case CleanRace: return user.totalCleanRace;
    case UpgradeCarPerformance: return user.totalUpgradePerformance;
    case UpgradeCarVisual: return user.totalUpgradeVisual;
    case ChangeCarLivery: return user.changeLiveryCount;
    case DefeatBosses: return user.bossDefeated;
    case HaveCar: return static_cast<int>(user.garage.size());
    case FullyUpgradeCar: return static_cast<int>(user.fullyUpgradedCars.size());
    case DailyRun: return user.dailyRunWin;
    case CompleteRace: return userData.completedRaces();
    // One car of the garage is not counted as bought: three cars give a score of 2.
    case BuyCar: return static_cast<int>(user.garage.size()) - 1;
    }
    // Reached only by a value outside the enumeration. The switch has no default, so a compiler
    // can warn when a new type is left out.
    return 0;
}

} // namespace torvask
