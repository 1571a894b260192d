/*
 * Passes sign-in and achievement calls to the platform's game service, which answers through
 * callbacks. A successful sign-in is announced on the hub's event channel.
 */
#include "online/services/GameServicesManager.h"

#include "engine/core/Log.h"
#include "hub/GameManager.h"
#include "platform/GameServices.h"
#include "platform/Platform.h"

namespace torvask {
namespace {

GameServices& Service()
{
    return *Platform::Get().gameServices;
}

} // namespace

namespace GameServicesManager {

void Init()
{
    // An existing sign-in ends the call here, and no event is sent.
    if (Service().IsSignedIn())
        return;
    Service().SignIn([](GameServices::Answer answer) {
        if (answer != GameServices::Answer::Success) {
            Log::Info("Google Sign In : {}", answer == GameServices::Answer::Cancel ? "Cancelled" : "Failed");
            return;
        }
        Log::Info("<color=cyan>Google Sign In : Success</color>");
        // The answer comes through a callback and may find no hub; the sign-in then stands without
        // its event.
        if (GameManager::instance)
            Hub().events.Send(GameServiceSignedIn{});
    });
}

bool isInitialized()
{
    return Service().IsSignedIn();
}

void UnlockAchievement(const std::string& achievementId)
{
    Service().UnlockAchievement(achievementId, [](GameServices::Answer answer) {
        if (answer == GameServices::Answer::Success)
            Log::Info("Achievement Report Success");
    });
}

} // namespace GameServicesManager

} // namespace torvask
