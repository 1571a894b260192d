#include "app/DailyAssembly.h"

#include "data/GlobalUserData.h"
#include "engine/scene/Object.h"
#include "engine/ui/Widgets.h"
#include "hub/GameManager.h"
#include "hub/MenuDock.h"
#include "online/account/PlayFabManager.h"
#include "online/services/GameServicesManager.h"
#include "platform/Platform.h"
#include "ui/panels/PanelManager.h"
#include "worldmap/WorldMapHandler.h"
#include "worldmap/achievements/AchievementManager.h"
#include "worldmap/achievements/AchievementUnlockHandler.h"
#include "worldmap/daily/DailyRewardManager.h"
#include "worldmap/dailyrun/DailyRunManager.h"
#include "worldmap/profile/ProfileMenuManager.h"
#include "worldmap/tasks/DailyTaskManager.h"
#include "worldmap/tasks/DailyTaskMileageHandler.h"

namespace torvask {
namespace {

/// The kinds of task that the player has a way to do now: a race of a type only where such a race is open.
bool CanBeDone(TaskType type)
{
    const auto raceOpen = [](std::optional<RaceType> race) {
        return std::ranges::any_of(Hub().worldMap->racePointContainer, [race](const RacePoints* point) {
            return point->unlock() && (!race || point->type() == *race);
        });
    };
    using enum TaskType;
    switch (type) {
    case FreeStyleRaces: return raceOpen(RaceType::FreeStyle);
    case OutrunRaces: return raceOpen(RaceType::Outrun);
    case DuelRaces: return raceOpen(RaceType::Duel);
    case TougeRaces: return raceOpen(RaceType::Touge);
    case UndergroundRaces: return raceOpen(std::nullopt);
    case DailyRunRaces: return static_cast<bool>(Hub().dailyRun);
    case DailyLogin: return GameServicesManager::isInitialized();
    default: return true;
    }
}

} // namespace

void AddDaily(GameManager& hub)
{
    Object& object = hub.GetObject().CreateChild("Daily");
    hub.achievementManager = object.Add<AchievementManager>(*hub.userData, *hub.achievementUnlocker);
    hub.blockerHandler = object.Add<DailyTaskMileageHandler>(*hub.taskManager, *hub.achievementManager);
    hub.taskManager->canBeDone = CanBeDone;
    hub.dailyRewardManager = object.Add<DailyRewardManager>(Platform::Get().store);
    hub.dailyRun = object.Add<DailyRunManager>(Platform::Get().store);
    hub.profileManager = object.Add<ProfileMenuManager>(*hub.userData);
    // The cloud-account panel is the profile's Account tab, made once the profile is.
    hub.playFabManager = object.Add<PlayFabManager>();
    GameServicesManager::Init();
    MenuDock::Add({.layout = "worldmap/menu_tasks",
                   .order = 10,
                   .open = [&hub] { hub.blockerHandler->Show(); },
                   .badge = [&hub] { return hub.blockerHandler->notifOn(); },
                   .refresh =
                       [&hub] {
                           // A player who is signed in when they come to the menu counts for the day's login
                           // task: after the day has been brought up to date, which clears it on a new day.
                           hub.taskManager->Init();
                           if (GameServicesManager::isInitialized())
                               hub.taskManager->dailyData.LoginAttempt();
                       }});
    MenuDock::Add({.layout = "worldmap/menu_calendar",
                   .order = 11,
                   .open = [&hub] { hub.dailyRewardManager->Show(); },
                   .badge = [&hub] { return hub.dailyRewardManager->readyToClaim; },
                   .refresh = [&hub] { hub.dailyRewardManager->CheckRewardStatus(); }});
    MenuDock::Add({.layout = "worldmap/menu_profile",
                   .order = 12,
                   .open = [&hub] { hub.profileManager->OpenProfileMenu(); },
                   .badge = [&hub] { return hub.userData->data.skillPoint > 0; }});
}

} // namespace torvask
