// The view side of the menu-state machine: shows exactly the panels of the current screen.
//
// Each panel is an empty, full-screen, fading root in content/layouts/shell/panels.json, and a feature fills its own
// when it is created: ui::Load("race/hud", *GameManager::instance->panel->twHUD). Which panels a screen shows is in
// content/data/shell/panels.json.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"
#include "hub/GameStates.h"

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

namespace torvask {

class PanelManager : public Component {
public:
    ui::Widget* twPolicy = nullptr;
    ui::Widget* twStartMenu = nullptr;
    ui::Widget* twPauseMenu = nullptr;
    ui::Widget* twHUD = nullptr;
    ui::Widget* twMenu = nullptr;
    ui::Widget* twVehicleSelect = nullptr;
    ui::Widget* twGarageCustomization = nullptr;
    ui::Widget* twStages = nullptr;
    ui::Widget* twShop = nullptr;
    ui::Widget* twSettings = nullptr;
    ui::Widget* twProfile = nullptr;
    ui::Widget* twMisc = nullptr;
    ui::Widget* twGameover = nullptr;
    ui::Widget* twFinish = nullptr;
    ui::Widget* twStartRace = nullptr;
    ui::Widget* twInventory = nullptr;
    ui::Widget* twGachaShop = nullptr;
    ui::Widget* twTutorial = nullptr;
    ui::Widget* twRotater = nullptr;
    ui::Widget* twExit = nullptr;
    ui::Widget* twPauseSetting = nullptr;
    ui::Widget* twSupplyDrop = nullptr;
    ui::Widget* twZoneEffect = nullptr;
    ui::Widget* twRaceClash = nullptr;
    ui::Widget* twDailyRun = nullptr;
    ui::Widget* twDriftRun = nullptr;
    ui::Widget* twDailyReward = nullptr;
    ui::Widget* twRewardAds = nullptr;
    ui::Widget* twDailyTaskAchievement = nullptr;
    ui::Widget* twNotification = nullptr;
    ui::Widget* twLootReward = nullptr;
    ui::Widget* twSocialAvatar = nullptr;
    ui::Widget* twSocialFriendlist = nullptr;
    ui::Widget* twSocialProfile = nullptr;
    ui::Widget* twAvatarCreation = nullptr;
    ui::Widget* twRacePhotoMode = nullptr;
    ui::Widget* twNewsletterReedemCode = nullptr;
    ui::Widget* twPopUpOffers = nullptr;
    ui::Widget* lootboxA = nullptr;
    ui::Widget* lootboxB = nullptr;
    ui::Widget* lootboxC = nullptr;
    ui::Widget* levelUp = nullptr;
    ui::Widget* twFPS = nullptr;
    ui::Widget* screenBlock = nullptr;
    ui::Widget* twFlash = nullptr;

    /// Any widget of the panels' layout by its name.
    ui::Widget& Panel(std::string_view name) const;
    /// As Panel; a name that the layout lacks gets an empty screen panel of its own.
    ui::Widget& ScreenPanel(std::string_view name);
    /// Where a panel is drawn, the front the highest; -1 when there is none of that name.
    int Depth(std::string_view name) const;
    /// Runs `action` whenever that screen is entered, after its panels are shown.
    void OnEnter(MenuState state, std::function<void()> action);
    /// As OnEnter, for every screen.
    void OnEveryState(std::function<void(MenuState)> action);

    void CheckMenuState(MenuState state);
    /// Shows one display spot: 1 start, 2 menu, 3 garage, 4 workshop, 5 friend list, 0 none.
    void ToggleVehicleContainer(int index);
    void ToggleFPSPanel(bool toggle);
    void ToggleTutorialPanel(bool toggle);
    void DoFlash();
    void HideFlash();

    void Created() override;
    void Start() override;

private:
    void CheckPanelActivity(MenuState state);
    void RunActions(MenuState state, MenuState previous);
    ui::Widget* Find(std::string_view name) const;
    static bool ShownOn(std::string_view name, MenuState state);

    ui::Widget* root = nullptr;
    std::vector<std::function<void(MenuState)>> listeners;
};

} // namespace torvask
