// One moving part of a kit: an air-brake flap, or the hydraulic rear wing.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

namespace torvask {

enum class ActiveAeroType { AirBrake, Spoiler };

class ActiveAero : public Component {
public:
    /// The braking move.
    void ToggleActiveAero(bool value);
    /// The wing's move; only a spoiler has one.
    void ToggleHydraulic(bool value);

    /// Takes the pose as the rest pose. Only once: the hit flicker enables the body again in the middle of a move.
    void Created() override;

    ActiveAeroType type = ActiveAeroType::AirBrake;
    /// An air brake is its own pivot.
    Handle<Object> pivot;
    Handle<Object> rearFlap;
    float delay = 0;
    float duration = 0;
    /// Only its height counts: that of the raised wing.
    Vec3 targetPos;
    /// The flap's angles on the raised wing, and the braking angles.
    Vec3 steadyAngle;
    Vec3 targetAngle;
    Ease easeType = Ease::OutCubic;

private:
    Quat originalRotation;
    Vec3 originalPos;
    Quat originalAngle;
};

} // namespace torvask
