// What shows that a car drifts or boosts, for the player and the rival alike: steered wheels, skid marks, tyre smoke
// and squeal, and the nitro's flames.
#pragma once

#include "cars/RaceCarLook.h"
#include "engine/scene/Component.h"
#include "race/audio/CarSFXManager.h"
#include "race/driving/DrivingRules.h"

namespace torvask {

class CarEffects : public Component {
public:
    // `lag` is how many seconds the smoke and the flames follow their cause.
    CarEffects(RaceCarLook carLook, Handle<CarSFXManager> sounds, float lag);

    const RaceCarLook look;

    // Keeps the front wheels pointing along the road however the body is yawed.
    void TurnWheel(float x);
    // Each physics step: one while the car drifts, the other while it does not.
    // `drift` is the sine of half the car's yaw: the deeper it is, the thicker the smoke.
    void ShowDrift(float drift);
    void ResetDrift();
    void StopAnimationSmoke();
    void ToggleSkidmark(bool on);
    void DoNosEffect(bool on);

    void Created() override { ToggleSkidmark(false); }

private:
    enum class SmokeState { ON, OFF };

    void ClearSmoke();
    void PlayTireSFX();
    void StopTireSFX();

    Handle<CarSFXManager> carSFX;
    float delay;
    SmokeState particleSmokeState = SmokeState::OFF;
    TireSFXState tireSFXState = TireSFXState::Idle;
};

} // namespace torvask
