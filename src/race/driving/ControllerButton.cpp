/*
 * Passes one HUD button's events to the racing car: steering holds become flags that the
 * controller polls in its frame, while clicks act at once. InitializeInput has to run after the
 * car is spawned, or steering presses reach nobody.
 */
#include "race/driving/ControllerButton.h"

#include "race/RaceContext.h"
#include "race/driving/ControllerInput.h"
#include "race/driving/PlayerHandler.h"
#include "race/lesson/TutorialMechanic.h"

namespace torvask {

void ControllerButton::InitializeInput()
{
    input = Hub().playerHandler ? Hub().playerHandler->controller : nullptr;
}

void ControllerButton::OnPress(bool pressed)
{
    if (input && button == ControllerDriveButton::Left)
        input->leftPressed = pressed;
    else if (input && button == ControllerDriveButton::Right)
        input->rightPressed = pressed;
}

void ControllerButton::OnClick()
{
    if (!Hub().playerHandler || !RaceIsOn())
        return;
    // In the mechanic lesson a nitro click goes to the lesson instead.
    if (button == ControllerDriveButton::Brake)
        Hub().playerHandler->TotalBrake();
    else if (button == ControllerDriveButton::Nos && Hub().TState == TutorialType::Mechanic)
        Hub().tutorialMechanic->NitroButtonClicked();
    else if (button == ControllerDriveButton::Nos)
        Hub().playerHandler->UseNitro();
}

} // namespace torvask
