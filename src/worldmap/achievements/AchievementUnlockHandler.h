// Checks the achievements of one kind against the player's lifetime statistics.
#pragma once

#include "engine/scene/Component.h"

#include <set>
#include <string>

namespace torvask {

class GlobalUserData;

enum class AchievementType {
    FinishRace,
    NearMiss,
    Drifting,
    CleanRace,
    UpgradeCarPerformance,
    UpgradeCarVisual,
    ChangeCarLivery,
    DefeatBosses,
    HaveCar,
    FullyUpgradeCar,
    DailyRun,
    CompleteRace,
    BuyCar
};

class AchievementUnlockHandler : public Component {
public:
    explicit AchievementUnlockHandler(const GlobalUserData& record) : userData(record) {}

    /// The ids of the achievements that were found reached. No game service is connected to hear of them.
    std::set<std::string> reached;

    /// Call after changing the statistic that `type` measures.
    void UnlockAchievement(AchievementType type);
    int UserScore(AchievementType type) const;

    void Created() override;

private:
    const GlobalUserData& userData;
};

} // namespace torvask
