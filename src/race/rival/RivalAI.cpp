/*
 * Drives the rival. Start picks its stats, Step moves and poses the car, and Frame decides when it
 * may fire nitro. Speed is held in accel, which the tweens for nitro and braking change over time
 * and Step reads.
 */
#include "race/rival/RivalAI.h"

#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "race/RaceContext.h"
#include "race/driving/CarEffects.h"
#include "race/driving/CarRig.h"
#include "race/driving/PlayerHandler.h"
#include "race/rival/RivalCarEngine.h"
#include "race/scoring/SkillGameplayManager.h"

namespace torvask {
namespace {

RivalCarData ShareOf(const Cars& player, float factor)
{
    RivalCarData stats;
    stats.topSpeed = factor * player.topSpeed;
    stats.acceleration = factor * player.acceleration;
    stats.brakeDuration = factor * player.brakeDuration;
    stats.nitroDuration = factor * player.nitroDuration;
    stats.nitroAccelPlusTime = factor * player.nitroAccelPlusTime;
    return stats;
}

} // namespace

void RivalAI::Start()
{
    const bool progressive = profile.type == RivalType::Progressive && Hub().playerHandler;
    const Difficulty difficulty = RaceDifficulty();
    // A progressive rival takes a share of the player's stats: a factor of 0.9 turns a top speed
    // of 50 into 45. Without a player it uses the profile's table, as other types do.
    stats = progressive ? ShareOf(*Hub().playerHandler, ProgressiveFactor(difficulty))
                        : profile.data.at(static_cast<std::size_t>(difficulty));
    FreezeHeightOnceSettled(*this);
}

void RivalAI::Step()
{
    if (!Hub().playerHandler)
        return;
    const float bend = CurrentBend();
    engine->Accelerate(Hub().playerHandler->autopilot);
    FeedBendToEngine(bend);
    if (!RaceIsOn())
        return;
    Lean(bend);
    // The floor of 1 prevents a division by zero.
    shownPose->Show(accel / std::max(stats.topSpeed, 1.0f), swerveYaw);
    DoSkidTrail(bend);
    effects->TurnWheel(bend);
}

void RivalAI::FeedBendToEngine(float bend)
{
    // Feedback normally uses the turn of the previous step, so it is set before turn is updated. A
    // pending counterSteer is used up here and adds a quarter: 0.4 becomes 0.5. If the new turn is
    // 0.3 or less in size, it replaces that value.
    engine->feedback = std::exchange(counterSteer, false) ? turn * 1.25f : turn;
    turn = bend * Time::Delta() * accel;
    if (std::abs(turn) <= 0.3f)
        engine->feedback = turn;
}

void RivalAI::Lean(float bend)
{
    const float x = std::clamp(-bend, -0.9f, 0.9f);
    EaseRotation(*car, QuatXYZW(0, x, 0, 1), 3);
    engine->Decelerate(x);
    EaseRotation(*car, Quat(), 5);
}

void RivalAI::DoSkidTrail(float bend)
{
    if (DriftDirection(-bend) == CarDirection::Idle) {
        effects->ResetDrift();
        Cruise(Time::Delta());
    } else {
        Drift(Hub().skill->ladder, nosIsOn, Time::Delta());
        effects->ShowDrift(-bend);
    }
}

void RivalAI::Frame()
{
    allowedToUseNitro = Time::Now() < nitroCloses;
    if (RaceIsOn() && GameIsPlaying() && allowedToUseNitro)
        UseNitro();
}

// Overtaken, the rival fires again and again for eight or nine seconds, and then never more.
void RivalAI::UseNitro()
{
    // Each call that gets this far has about a one in five chance of firing.
    if (!PlayerLeads() || Random::Value() <= 0.8f)
        return;
    Routines::Start(NitroSequence(), {.owner = this});
    // The minimum lets later shots bring the end forward but never delay it: if the window closes
    // at 29, a shot at 21 that draws 9 leaves it at 29.
    nitroCloses = std::min(nitroCloses, Time::Now() + Random::Range(8, 10));
}

Routine RivalAI::NitroSequence()
{
    nosIsOn = true;
    // Overlapping sequences share one sound, or its ignition would stutter.
    if (Time::Now() >= nitroSoundEnds) {
        nitroSoundEnds = Time::Now() + stats.nitroDuration;
        carSFX->PlayNitroSFX(stats.nitroDuration);
    }
    effects->DoNosEffect(true);
    // Accel climbs above top speed first, then eases back to it over nitroDuration.
    co_await Tweens::Field(*this, accel, stats.topSpeed * nitroSpeedFactor, stats.nitroAccelPlusTime);
    co_await Tweens::Field(*this, accel, stats.topSpeed, stats.nitroDuration).SetId("cooldown");
    nosIsOn = false;
    effects->DoNosEffect(false);
}

void RivalAI::Brake()
{
    if (state == RivalAIState::Braking)
        return;
    // The target is fixed at the call, so 40 falls to 20.
    Tweens::Field(*this, accel, accel * 0.5f, stats.brakeDuration);
    carSFX->PlayBrakeSFX();
    Routines::Start(Swerve(), {.owner = this});
}

Routine RivalAI::Swerve()
{
    // Step passes swerveYaw to the shown pose.
    co_await Tweens::Field(*this, swerveYaw, 45, 0.5f);
    Tweens::Field(*this, swerveYaw, 0, 0.5f);
}

void RivalAI::DoSteeringBalance(float angle)
{
    Routines::Start(SteeringBalance(angle), {.owner = this});
}

Routine RivalAI::SteeringBalance(float angle)
{
    // Steers to the angle over 1.5 seconds, then straightens in 0.5.
    co_await Tweens::Field(*engine, engine->steering, angle, 1.5f);
    Tweens::Field(*engine, engine->steering, 0, 0.5f);
}

} // namespace torvask
