// Works a kit's moving parts: the flaps rise under braking, and the rear wing lifts with speed.
#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace torvask {

class ActiveAero;

enum class ActiveAeroState { Active, Idle };

class ActiveAeroManager : public Component {
public:
    void BrakeOn() { SetBrakes(true); }
    void BrakeOff() { SetBrakes(false); }
    /// Raises or lowers the wing when that is a change.
    void ToggleHydraulicRearActiveAero(bool toggle);
    void AirBrakeRearSpoiler(bool toggle);
    /// Lists the air brakes below this object.
    void FetchActiveAero();

    /// Only with `debug` on, which nothing in the game sets: Space works the air brakes and `slider` the wing.
    void Frame() override;

    std::vector<Handle<ActiveAero>> activeAeros;
    /// May be empty.
    Handle<ActiveAero> rearBumperActiveAero;
    ActiveAeroState state = ActiveAeroState::Idle;
    bool isOn = false;
    bool debug = false;
    float slider = 0;

private:
    void SetBrakes(bool on);
};

} // namespace torvask
