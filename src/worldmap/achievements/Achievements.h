// The achievements as the designer wrote them: what each measures, its target, its prize and the game service's
// achievement it stands for.
#pragma once

#include "data/LocalizedString.h"
#include "data/ServiceAchievements.h"

#include <string>
#include <vector>

namespace torvask {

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

struct Achievement {
    std::string achievementId;
    AchievementType type = AchievementType::FinishRace;
    AchievementName GPSId = AchievementName::Achievement_Car_Lover;
    LocalizedString achievementName;
    LocalizedString description;
    int score = 0;
    int prize = 0; ///< blitz
};

class ContentNode;
void Read(const ContentNode& node, Achievement& achievement);

/// content/data/rewards/achievements.json, in display order.
const std::vector<Achievement>& AchievementList();

} // namespace torvask
