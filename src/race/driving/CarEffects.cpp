/*
 * Turns a car's drift and boost into wheels, smoke, skid marks, flames and sound. `ShowDrift` and
 * `ResetDrift` may be called on every step, so the stored smoke and tyre states tell a change from
 * a repeat. Skid marks and squeal switch at once, while the end of the smoke and both ends of the
 * flames wait for `delay`.
 */
#include "race/driving/CarEffects.h"

#include "engine/render/ParticleSystem.h"
#include "engine/render/Trail.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "race/RaceContext.h"

#include <array>

namespace torvask {
namespace {

// The emitters that keep smoking in a right drift; in a left one it is the others.
constexpr std::array smokeRight{false, true, true, false, false, true};

} // namespace

CarEffects::CarEffects(RaceCarLook carLook, Handle<CarSFXManager> sounds, float lag)
    : look(std::move(carLook)), carSFX(sounds), delay(lag)
{
}

void CarEffects::TurnWheel(float x)
{
    for (Object* wheel : {look.FL, look.FR})
        wheel->SetRotation(Euler(0, -2 * x, 0));
    for (Object* smokePivot : {look.pivotSmokeFL, look.pivotSmokeFR}) {
        // Only the yaw is replaced; the pivot's pitch and roll stay as they were.
        const Vec3 angles = EulerAngles(smokePivot->Rotation());
        smokePivot->SetRotation(Euler(angles.x, -x, angles.z));
    }
}

void CarEffects::ShowDrift(float drift)
{
    particleSmokeState = SmokeState::ON;
    ToggleSkidmark(true);
    // A drift of 0.1 gives 0.35, one of 0.25 lies halfway at 0.675, and from 0.4 on the smoke is
    // at its full 1.
    const float thickness = Lerp(0.35f, 1.0f, InverseLerp(0.1f, 0.4f, std::abs(drift)));
    for (std::size_t i = 0; i < look.particleSmoke.size(); ++i) {
        // A drift of 0.2 plays emitters 1, 2 and 5, one of -0.2 plays 0, 3 and 4. The look may
        // hold six emitters at most, as `at` throws beyond the table.
        look.particleSmoke[i]->SetPlaying(smokeRight.at(i) == (drift > 0));
        look.particleSmoke[i]->intensity = thickness;
    }
    PlayTireSFX();
}

void CarEffects::ResetDrift()
{
    if (particleSmokeState == SmokeState::ON)
        Routines::After(delay, [this] { StopAnimationSmoke(); }, {.owner = this});
    ToggleSkidmark(false);
    StopTireSFX();
}

void CarEffects::StopAnimationSmoke()
{
    for (ParticleSystem* emitter : look.particleSmoke)
        emitter->Stop();
    particleSmokeState = SmokeState::OFF;
    // The tween serves as a timer: its progress callback does nothing, and only its completion
    // counts.
    Tweens::Progress(*this, delay, [](float) {}).SetId("Smoke").OnComplete([this] { ClearSmoke(); });
}

// The old drift's smoke makes way for a new drift's.
void CarEffects::ClearSmoke()
{
    // If no drift has begun since the stop, the state is still off and the last smoke is left
    // alone.
    if (particleSmokeState == SmokeState::ON)
        for (ParticleSystem* emitter : look.particleSmoke)
            emitter->Clear();
}

void CarEffects::ToggleSkidmark(bool on)
{
    for (Trail* trail : look.skidTrails)
        trail->emitting = on && !Hub().debugMode;
}

void CarEffects::DoNosEffect(bool on)
{
    // Runs after this call has returned, so `on` is captured by value.
    const auto toggleFlames = [this, on] {
        for (ParticleSystem* flame : look.nosVFX)
            flame->SetPlaying(on);
    };
    Routines::After(delay, toggleFlames, {.owner = this});
}

void CarEffects::PlayTireSFX()
{
    // Stores the new state and tests the old one in a single step, so the squeal starts once a
    // drift however often this is called.
    if (std::exchange(tireSFXState, TireSFXState::Play) == TireSFXState::Idle)
        carSFX->PlaySkidSFX();
}

void CarEffects::StopTireSFX()
{
    if (std::exchange(tireSFXState, TireSFXState::Idle) == TireSFXState::Play)
        carSFX->StopSkidSFX();
}

} // namespace torvask
