// What the game tells the outside game service, which the online feature signs in to: the achievements reached. Its
// assembly fills this in.
#pragma once

#include <functional>
#include <string>

namespace torvask {

struct GameService {
    /// Reports that achievement of the service (its id, as `GameServicesConstant::AchievementId` gives it) reached.
    std::function<void(const std::string& achievementId)> unlockAchievement;
};

} // namespace torvask
