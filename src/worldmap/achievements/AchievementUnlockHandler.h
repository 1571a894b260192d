// Reports the achievements whose targets the player's lifetime statistics have reached to the game service.
#pragma once

#include "engine/scene/Component.h"
#include "worldmap/achievements/Achievements.h"

namespace torvask {

class GlobalUserData;

class AchievementUnlockHandler : public Component {
public:
    explicit AchievementUnlockHandler(const GlobalUserData& record) : userData(record) {}

    /// Call after changing the statistic that `type` measures. Every reached achievement of it is reported again.
    void UnlockAchievement(AchievementType type);
    /// Every reached achievement: after a sign-in, the service hears of what was reached while it was away.
    void CheckStatsAllAchievement();
    int UserScore(AchievementType type) const;

    void Created() override;

private:
    const GlobalUserData& userData;
};

} // namespace torvask
