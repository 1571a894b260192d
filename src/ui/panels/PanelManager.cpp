/*
 * Moves the interface from one screen to the next. CheckMenuState records the new state, starts
 * the camera switch, turns panels on or off by the table and the registered screens, then plays
 * their transitions and calls the listeners. Created must come first, since it loads the layout
 * and fills the panel fields that the other methods use.
 */
#include "ui/panels/PanelManager.h"

#include "data/EnumContent.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Widgets.h"
#include "hub/GameManager.h"
#include "ui/audio/SoundSFX.h"
#include "ui/notification/NotificationManager.h"
#include "ui/panels/CameraManager.h"

#include <map>

namespace torvask {

namespace {

// One panel's rule: with activeWhenListed it is on in `states` and off elsewhere, without it the
// other way round.
struct ActivityRule {
    std::string panel;
    std::vector<MenuState> states;
    bool activeWhenListed = true;
};

struct EntryActions {
    std::optional<int> spot;
    std::vector<std::string> show;
    std::vector<std::string> hide;
};

struct PanelTable {
    std::vector<ActivityRule> activity;
    std::map<MenuState, EntryActions> onEnter;
};

void Read(const ContentNode& node, PanelTable& table)
{
    for (const auto& [panel, states] : node["activeIn"].Members())
        table.activity.push_back({panel, states.As<std::vector<MenuState>>(), true});
    // These rules come after the activeIn ones, and CheckPanelActivity applies them in order, so
    // for a panel under both keys this one decides.
    for (const auto& [panel, states] : node["activeExceptIn"].Members())
        table.activity.push_back({panel, states.As<std::vector<MenuState>>(), false});
    for (const auto& [name, row] : node["onEnter"].Members()) {
        const auto state = MemberNamed<MenuState>(name);
        if (!state)
            row.Fail("no such screen");
        EntryActions& actions = table.onEnter[*state];
        row.Optional("spot", actions.spot);
        row.Optional("show", actions.show);
        row.Optional("hide", actions.hide);
    }
}

const Tuning<PanelTable> table("data/shell/panels.json");

// clang-format off
#define PANEL(name) {#name, &PanelManager::name}
constexpr std::pair<std::string_view, ui::Widget* PanelManager::*> panelFields[] = {
    PANEL(twPolicy), PANEL(twStartMenu), PANEL(twPauseMenu), PANEL(twHUD), PANEL(twMenu), PANEL(twVehicleSelect),
    PANEL(twGarageCustomization), PANEL(twStages), PANEL(twShop), PANEL(twSettings), PANEL(twProfile), PANEL(twMisc),
    PANEL(twGameover), PANEL(twFinish), PANEL(twStartRace), PANEL(twInventory), PANEL(twGachaShop),
    PANEL(twTutorial), PANEL(twRotater), PANEL(twExit), PANEL(twPauseSetting), PANEL(twSupplyDrop),
    PANEL(twZoneEffect), PANEL(twRaceClash), PANEL(twDailyRun), PANEL(twDriftRun), PANEL(twDailyReward),
    PANEL(twRewardAds), PANEL(twDailyTaskAchievement), PANEL(twNotification), PANEL(twLootReward),
    PANEL(twSocialAvatar), PANEL(twSocialFriendlist), PANEL(twSocialProfile), PANEL(twAvatarCreation),
    PANEL(twRacePhotoMode), PANEL(twNewsletterReedemCode), PANEL(twPopUpOffers), PANEL(lootboxA), PANEL(lootboxB),
    PANEL(lootboxC), PANEL(levelUp), PANEL(twFPS), PANEL(screenBlock), PANEL(twFlash),
};
#undef PANEL
// clang-format on

} // namespace

void PanelManager::Created()
{
    // The root must be there first, because Panel searches its children. A missing name throws, so
    // after this loop each listed field points to a widget.
    root = &ui::Load("shell/panels");
    for (const auto& [name, field] : panelFields)
        this->*field = &Panel(name);
    Hub().screens.depth = [this](std::string_view name) { return Depth(name); };
    // A misspelt panel fails at launch, and not on the screen that names it.
    for (const auto& [state, actions] : table->onEnter)
        for (const auto* names : {&actions.show, &actions.hide})
            for (const std::string& name : *names)
                Panel(name);
}

void PanelManager::Start()
{
    ToggleFPSPanel(false);
    Routines::After(1, [] { Hub().InitUI(); }, {.owner = this});
}

ui::Widget& PanelManager::Panel(std::string_view name) const
{
    if (ui::Widget* found = Find(name))
        return *found;
    throw ContentError("layouts/shell/panels.json: no panel named " + std::string(name));
}

ui::Widget* PanelManager::Find(std::string_view name) const
{
    for (const auto& child : root->Children())
        if (child->name == name)
            return child.get();
    return nullptr;
}

ui::Widget& PanelManager::ScreenPanel(std::string_view name)
{
    if (ui::Widget* found = Find(name))
        return *found;
    // Among the screens, under the bars, prompts and covers, which lie a step higher in the layout.
    ui::Widget& panel = root->Add(std::string(name));
    // It starts off and transparent; CheckPanelActivity turns it on and RunActions plays it
    // forward when its screen is entered.
    panel.SetActive(false);
    panel.alpha = 0;
    return panel;
}

int PanelManager::Depth(std::string_view name) const
{
    int depth = 0;
    for (const auto& child : root->Children()) {
        if (child->name == name)
            return depth;
        ++depth;
    }
    return -1;
}

void PanelManager::OnEnter(MenuState state, std::function<void()> action)
{
    OnEveryState([state, action = std::move(action)](MenuState entered) {
        if (entered == state)
            action();
    });
}

void PanelManager::OnEveryState(std::function<void(MenuState)> action)
{
    listeners.push_back(std::move(action));
}

void PanelManager::CheckMenuState(MenuState state)
{
    GameManager& hub = Hub();
    Log::Info("Screen: {}", NameOf(state));
    // The hub holds the new state before panels and listeners run, so they read the current
    // screen. The old one is kept for the camera delay and for closing its panels.
    const MenuState previous = std::exchange(hub.MState, state);
    if (hub.screens.Of(state).stopsTime)
        hub.GState = GameState::Pause;
    if (hub.cameraManager) {
        hub.cameraManager->initialState = previous;
        hub.cameraManager->SwitchCamera(state);
    }
    CheckPanelActivity(state);
    // A throwing action or listener ends up as an error notice and the later ones are skipped, but
    // state, cameras and panel activity have already changed.
    try {
        RunActions(state, previous);
    } catch (const std::exception& error) {
        hub.notification->ShowNotificationError(error);
    }
}

void PanelManager::CheckPanelActivity(MenuState state)
{
    for (const ActivityRule& rule : table->activity) {
        const bool listed = std::ranges::count(rule.states, state) > 0;
        // The two flags must agree: a panel active except in Menu gives true == false on Menu, so
        // it is off, and false == false elsewhere, so it is on.
        Panel(rule.panel).SetActive(listed == rule.activeWhenListed);
    }
    // A registered screen's panel is on as well on its own screen, and off elsewhere unless the table has it.
    for (const Screen& screen : Hub().screens.Screens())
        for (const std::string& name : screen.panels) {
            const bool listed =
                std::ranges::any_of(table->activity, [&](const auto& rule) { return rule.panel == name; });
            // A panel shared by two screens comes up once for each; ShownOn keeps the other
            // screen's turn from switching it off again.
            if (screen.state == state)
                ScreenPanel(name).SetActive(true);
            else if (!listed && !ShownOn(name, state))
                ScreenPanel(name).SetActive(false);
        }
}

bool PanelManager::ShownOn(std::string_view name, MenuState state)
{
    return std::ranges::count(Hub().screens.Of(state).panels, name) > 0;
}

void PanelManager::RunActions(MenuState state, MenuState previous)
{
    // A panel that both screens use is not played backwards, so it does not leave and come back.
    for (const std::string& name : Hub().screens.Of(previous).panels)
        if (!ShownOn(name, state))
            ScreenPanel(name).PlayReverse();
    for (const std::string& name : Hub().screens.Of(state).panels)
        ScreenPanel(name).PlayForward();
    if (const auto row = table->onEnter.find(state); row != table->onEnter.end()) {
        const EntryActions& actions = row->second;
        if (actions.spot)
            ToggleVehicleContainer(*actions.spot);
        // Hiding goes first, so a panel named in both lists ends up played forward.
        for (const std::string& name : actions.hide)
            Panel(name).PlayReverse();
        for (const std::string& name : actions.show)
            Panel(name).PlayForward();
    }
    // Listeners come last, in the order they were registered. A listener must not register another
    // one from here, because growth of the vector would break this loop.
    for (const auto& listener : listeners)
        listener(state);
}

void PanelManager::ToggleVehicleContainer(int index)
{
    Hub().displayCars.showSpot(index);
}

void PanelManager::ToggleFPSPanel(bool toggle)
{
    twFPS->SetActive(toggle);
}

void PanelManager::ToggleTutorialPanel(bool toggle)
{
    twTutorial->SetActive(toggle);
    twTutorial->Play(toggle);
}

void PanelManager::DoFlash()
{
    SoundSFX::PlayTransitionSFX();
    // The flash stays opaque until HideFlash is called.
    Tweens::Field(*this, twFlash->alpha, 1.0f, 0.25f);
}

void PanelManager::HideFlash()
{
    Tweens::Field(*this, twFlash->alpha, 0.0f, 0.25f);
}

} // namespace torvask
