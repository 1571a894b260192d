/*
 * Connects the on-screen buttons of both steering schemes to ControllerButton components and shows
 * one scheme at a time. Created builds and wires the buttons once; Init then initializes their
 * input and picks the visible group.
 */
#include "race/hud/ControllerButtonContainer.h"

#include "engine/scene/Object.h"
#include "engine/ui/Widgets.h"
#include "race/driving/ControllerButton.h"

namespace torvask {
namespace {

constexpr std::pair<std::string_view, ControllerDriveButton> wiring[] = {
    {"TiltButtons/TotalBrake", ControllerDriveButton::Brake}, {"TiltButtons/UseNitro", ControllerDriveButton::Nos},
    {"TapButtons/TotalBrake", ControllerDriveButton::Brake},  {"TapButtons/UseNitro", ControllerDriveButton::Nos},
    {"TapButtons/Left", ControllerDriveButton::Left},         {"TapButtons/Right", ControllerDriveButton::Right}};

}

ControllerButtonContainer::ControllerButtonContainer(ui::Widget& overlay)
    : tilt(overlay.Get("TiltButtons")), tap(overlay.Get("TapButtons"))
{
}

void ControllerButtonContainer::Created()
{
    for (const auto& [name, which] : wiring) {
        auto& control = GetObject().Add<ControllerButton>(which);
        // The names in wiring start with the group, so the lookup begins at the parent that holds
        // both groups. The handlers keep a reference to the component, not a copy.
        auto& widget = tilt.Parent()->OnClick(name, [&control] { control.OnClick(); });
        widget.onPress = [&control](bool pressed) { control.OnPress(pressed); };
        buttons.emplace_back(control);
    }
}

void ControllerButtonContainer::Init(ControllerType type)
{
    for (const auto& button : buttons)
        button->InitializeInput();
    // A type that is neither Tilt nor Tap leaves both groups hidden.
    tilt.SetActive(type == ControllerType::Tilt);
    tap.SetActive(type == ControllerType::Tap);
}

void ControllerButtonContainer::Hide()
{
    tilt.SetActive(false);
    tap.SetActive(false);
}

} // namespace torvask
