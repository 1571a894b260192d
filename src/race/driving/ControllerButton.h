// One of the HUD's drive buttons. The HUD forwards its widget's presses and clicks.
#pragma once

#include "engine/scene/Component.h"

namespace torvask {

class ControllerInput;

enum class ControllerDriveButton { Brake, Nos, Left, Right };

class ControllerButton : public Component {
public:
    explicit ControllerButton(ControllerDriveButton which) : button(which) {}

    const ControllerDriveButton button;

    // Binds it to the car that is racing now.
    void InitializeInput();
    void OnPress(bool pressed);
    void OnClick();

private:
    Handle<ControllerInput> input;
};

} // namespace torvask
