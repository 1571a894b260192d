/*
 * Turns the rival's speed and sideways pushes into movement. Accelerate and Decelerate change the
 * speed that RivalAI holds, and Step combines it with feedback, steering and the catch-up
 * multiplier to move the rigid body. The catch-up depends on a random draw that a routine renews,
 * so that chance is not rolled again in every step.
 */
#include "race/rival/RivalCarEngine.h"

#include "engine/core/Random.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "race/RaceContext.h"
#include "race/audio/EngineSoundAccellerator.h"
#include "race/driving/CarEffects.h"
#include "race/driving/CarRig.h"
#include "race/rival/RivalAI.h"

namespace torvask {

void RivalCarEngine::Created()
{
    AI = GetObject().Get<RivalAI>();
    rb = GetObject().Get<RigidBody>();
    Routines::Start(KeepDrawing(), {.owner = this});
}

Routine RivalCarEngine::KeepDrawing()
{
    while (true) {
        randNum = Random::Value();
        co_await Seconds(5);
    }
}

// Without the throttle, speed is added only below topSpeed, and nothing pulls it back from above.
// At 49.9 with a topSpeed of 50, an acceleration of 10 and a step of 0.02 s it ends at 50.1 and
// stays there.
void RivalCarEngine::Accelerate(bool throttled)
{
    RivalAI& rival = *AI;
    RaiseWingAtSpeed(rival.effects->look.aero, rival.accel, rival.stats.topSpeed);
    if (throttled)
        rival.accel = CruiseSpeed(rival.accel, Time::Delta());
    else if (rival.accel < rival.stats.topSpeed)
        rival.accel += rival.stats.acceleration * Time::Delta();
}

void RivalCarEngine::Decelerate(float lean)
{
    if (AI->accel > AI->stats.topSpeed * 0.75f)
        AI->accel = Lerp(AI->accel, AI->accel - std::abs(lean) * 8 * Time::Delta(), Time::Delta());
}

void RivalCarEngine::Step()
{
    if (!CarsMayMove())
        return;
    UpdateRubberBand();
    // The random factor leaves a little of the bend's push in place. With feedback 4 and steering
    // 2, a factor of 1 gives -2 and a factor of 0.9 gives -1.4.
    movement = {feedback - (feedback + steering) * Random::Range(0.9f, 1.0f), 0, AI->accel * speedMult};
    rb->Move(movement * Time::Delta() * Hub().speedScale);
}

// Once on, the boost stays on until the rival is ahead again.
void RivalCarEngine::UpdateRubberBand()
{
    constexpr float speedBoost = 1.25f;
    RubberBendingState wanted = state;
    if (!PlayerLeads())
        wanted = RubberBendingState::Idle;
    else if (CatchesUp(GapToRival(), randNum, RaceDifficulty()))
        wanted = RubberBendingState::Bending;
    // exchange stores the new state and returns the old one, so the tween starts on a change and
    // not in every step.
    if (std::exchange(state, wanted) == wanted)
        return;
    const bool bending = state == RubberBendingState::Bending;
    Tweens::Between(*this, bending ? 1 : speedBoost, bending ? speedBoost : 1, 2,
                    [this](float mult) { speedMult = mult; });
}

void RivalCarEngine::Frame()
{
    AI->engineSound->SetRpm(AI->accel);
}

} // namespace torvask
