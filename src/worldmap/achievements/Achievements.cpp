/*
 * Reads the achievements from the content file and hands out the one shared list. Each entry's
 * type and service name are matched against known names while it is read.
 */
#include "worldmap/achievements/Achievements.h"

#include "engine/content/Content.h"

namespace torvask {

void Read(const ContentNode& node, Achievement& achievement)
{
    node.Required("achievementId", achievement.achievementId);
    node.Required("score", achievement.score);
    node.Required("prize", achievement.prize);
    node.Required("achievementName", achievement.achievementName);
    node.Required("description", achievement.description);
    // The names stand in the order of AchievementType's enumerators, since position is all that
    // links the two; a new type needs its name at the same place.
    achievement.type = node["type"].AsEnum<AchievementType>(
        {"FinishRace", "NearMiss", "Drifting", "CleanRace", "UpgradeCarPerformance", "UpgradeCarVisual",
         "ChangeCarLivery", "DefeatBosses", "HaveCar", "FullyUpgradeCar", "DailyRun", "CompleteRace", "BuyCar"});
    const std::string service = node.Get<std::string>("GPSId");
    // Indexes run from 0 until the first empty id. A name that matches at index 2 becomes the
    // enumerator with value 2, so the enumeration must count from 0 without gaps.
    for (int i = 0; !GameServicesConstant::selected(i).empty(); ++i)
        if (GameServicesConstant::MemberName(static_cast<AchievementName>(i)) == service) {
            achievement.GPSId = static_cast<AchievementName>(i);
            return;
        }
    node["GPSId"].Fail("no such achievement of the game service");
}

namespace {

const Tuning<std::vector<Achievement>> achievements("data/rewards/achievements.json");

} // namespace

const std::vector<Achievement>& AchievementList()
{
    return *achievements;
}

} // namespace torvask
