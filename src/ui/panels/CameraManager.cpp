/*
 * Turns the four camera rigs on or off for a screen by looking the screen up in one list per rig.
 * Each switch is a routine owned by the component, and PanelManager stores the previous screen in
 * initialState before it starts one.
 */
#include "ui/panels/CameraManager.h"

#include "data/EnumContent.h"
#include "engine/scene/Object.h"

namespace torvask {

namespace {

struct RigScreens {
    std::vector<MenuState> start, stages, garage, menu;
};

void Read(const ContentNode& node, RigScreens& screens)
{
    node.Required("start", screens.start);
    node.Required("stages", screens.stages);
    node.Required("garage", screens.garage);
    node.Required("menu", screens.menu);
}

const Tuning<RigScreens> screens("data/shell/cameras.json");

} // namespace

void CameraManager::SwitchCamera(MenuState state)
{
    // A switch that is still waiting must not overrule this one.
    Routines::KillOwnedBy(*this);
    Routines::Start(Switching(state), {.owner = this});
}

Routine CameraManager::Switching(MenuState state)
{
    // The lists are independent, so a screen may light several rigs or none.
    const auto liveOn = [state](const std::vector<MenuState>& states) { return std::ranges::count(states, state) > 0; };
    startCamera->SetActive(liveOn(screens->start));
    stagesCamera->SetActive(liveOn(screens->stages));
    garageCamera->SetActive(liveOn(screens->garage));
    // Coming from StageSelect, the menu rig keeps its old setting 0.2 seconds longer than the
    // other three.
    if (initialState == MenuState::StageSelect)
        co_await Seconds(0.2f);
    menuCamera->SetActive(liveOn(screens->menu));
}

void CameraManager::ToggleCamera(bool value)
{
    GetObject().SetActive(value);
}

} // namespace torvask
