#include "app/DailyAssembly.h"

#include "data/GlobalUserData.h"
#include "engine/scene/Object.h"
#include "engine/ui/Widgets.h"
#include "online/services/GameServicesManager.h"
#include "platform/Platform.h"
#include "shell/hub/GameManager.h"
#include "shell/menu/CustomBlinkNotification.h"
#include "shell/menu/MainMenuHandler.h"
#include "shell/panels/PanelManager.h"
#include "worldmap/WorldMapHandler.h"
#include "worldmap/achievements/AchievementManager.h"
#include "worldmap/achievements/AchievementUnlockHandler.h"
#include "worldmap/daily/DailyRewardManager.h"
#include "worldmap/tasks/DailyTaskManager.h"
#include "worldmap/tasks/DailyTaskMileageHandler.h"

namespace torvask {
namespace {

/// The menu's buttons of these features, under its other extras. `refresh` runs each time the menu is entered.
class DailyMenuButtons : public Component {
public:
    void Created() override
    {
        GameManager& hub = Hub();
        GameServicesManager::Init();
        AddButton(
            "worldmap/menu_tasks", [&hub] { hub.blockerHandler->Show(); },
            [&hub] { return hub.blockerHandler->notifOn(); },
            [&hub] {
                // A new day's login task counts a player who is signed in when they come to the menu.
                if (GameServicesManager::isInitialized())
                    hub.taskManager->dailyData.LoginAttempt();
                hub.taskManager->Init();
            });
        AddButton(
            "worldmap/menu_calendar", [&hub] { hub.dailyRewardManager->Show(); },
            [&hub] { return hub.dailyRewardManager->readyToClaim; },
            [&hub] { hub.dailyRewardManager->CheckRewardStatus(); });
    }

private:
    void AddButton(std::string_view layout, std::function<void()> open, std::function<bool()> badge,
                   std::function<void()> refresh)
    {
        MainMenuHandler& menu = *Hub().mainMenu;
        ui::Widget& button = ui::Load(layout, menu.screen->Get("Extras"));
        dynamic_cast<ui::Button&>(button).onClick = [open = std::move(open)] {
            if (!Hub().transition)
                open();
        };
        auto& blink =
            GetObject().CreateChild(button.name).Add<CustomBlinkNotification>(button.Get("Badge"), std::move(badge));
        blink.refresh = std::move(refresh);
        menu.blinks.emplace_back(blink);
    }
};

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
    case DailyRunRaces: return false; // no daily-run board yet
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
    object.Add<DailyMenuButtons>();
}

} // namespace torvask
