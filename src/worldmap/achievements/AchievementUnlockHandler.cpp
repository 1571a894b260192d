#include "worldmap/achievements/AchievementUnlockHandler.h"

#include "data/GlobalUserData.h"
#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "shell/hub/GameManager.h"

namespace torvask {
namespace {

struct Achievement {
    std::string achievementId;
    AchievementType type = AchievementType::FinishRace;
    int score = 0;
};

void Read(const ContentNode& node, Achievement& achievement)
{
    node.Required("achievementId", achievement.achievementId);
    node.Required("score", achievement.score);
    achievement.type = node["type"].AsEnum<AchievementType>(
        {"FinishRace", "NearMiss", "Drifting", "CleanRace", "UpgradeCarPerformance", "UpgradeCarVisual",
         "ChangeCarLivery", "DefeatBosses", "HaveCar", "FullyUpgradeCar", "DailyRun", "CompleteRace", "BuyCar"});
}

const Tuning<std::vector<Achievement>> achievements("data/rewards/achievements.json");

} // namespace

void AchievementUnlockHandler::Created()
{
    Hub().events.Listen<UpgradeApplied>(*this, [this](const UpgradeApplied& upgrade) {
        UnlockAchievement(upgrade.kind == UpgradeKind::Performance ? AchievementType::UpgradeCarPerformance
                                                                   : AchievementType::UpgradeCarVisual);
    });
}

void AchievementUnlockHandler::UnlockAchievement(AchievementType type)
{
    for (const Achievement& goal : *achievements) {
        if (goal.type == type && goal.score <= UserScore(type) && reached.insert(goal.achievementId).second)
            Log::Info("Achievement reached: {}", goal.achievementId);
    }
}

int AchievementUnlockHandler::UserScore(AchievementType type) const
{
    using enum AchievementType;
    const User& user = userData.data;
    switch (type) {
    case FinishRace: return user.racesWon;
    case NearMiss: return user.totalNearMiss;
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
    case BuyCar: return static_cast<int>(user.garage.size()) - 1;
    }
    return 0;
}

} // namespace torvask
