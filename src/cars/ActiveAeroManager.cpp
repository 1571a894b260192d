/*
 * Passes braking and wing commands on to the kit's parts, and remembers the last of each so that a
 * repeated command starts no new tweens.
 */
#include "cars/ActiveAeroManager.h"

#include "cars/ActiveAero.h"
#include "engine/input/Input.h"
#include "engine/scene/Object.h"

namespace torvask {

void ActiveAeroManager::SetBrakes(bool on)
{
    if (isOn == on)
        return;
    for (ActiveAero* aero : activeAeros)
        aero->ToggleActiveAero(on);
    AirBrakeRearSpoiler(on);
    isOn = on;
}

void ActiveAeroManager::ToggleHydraulicRearActiveAero(bool toggle)
{
    // Active with true, or Idle with false, is no change and ends here.
    if (toggle == (state == ActiveAeroState::Active))
        return;
    state = toggle ? ActiveAeroState::Active : ActiveAeroState::Idle;
    if (rearBumperActiveAero)
        rearBumperActiveAero->ToggleHydraulic(toggle);
}

void ActiveAeroManager::AirBrakeRearSpoiler(bool toggle)
{
    if (rearBumperActiveAero)
        rearBumperActiveAero->ToggleActiveAero(toggle);
}

void ActiveAeroManager::FetchActiveAero()
{
    // Emptied first, so that fetching again lists no part twice.
    activeAeros.clear();
    GetObject().ForEachInTree<ActiveAero>([this](ActiveAero& aero) {
        // SetBrakes moves the rear wing through its own handle; listed here too, it would be moved
        // twice.
        if (aero.type != ActiveAeroType::Spoiler)
            activeAeros.emplace_back(aero);
    });
}

void ActiveAeroManager::Frame()
{
    constexpr float raisingShare = 0.25f;
    if (!debug)
        return;
    if (Input::KeyPressed("Space"))
        SetBrakes(!isOn);
    ToggleHydraulicRearActiveAero(slider > raisingShare);
}

} // namespace torvask
