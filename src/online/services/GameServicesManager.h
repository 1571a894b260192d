// The game's door to the outside game service: the silent sign-in at start, and the reports of reached achievements.
#pragma once

#include <string>

namespace torvask {

namespace GameServicesManager {

/// Signs in silently. Once signed in, the game hears `GameServiceSignedIn`.
void Init();
bool isInitialized();
void UnlockAchievement(const std::string& achievementId);

} // namespace GameServicesManager

} // namespace torvask
