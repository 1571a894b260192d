/*
 * Runs the hold brake, the total brake and the nitro, along with their gauges, sounds and camera
 * effects. The total brake and the nitro are chains of routines that lock each other out through
 * allowedToBrake and allowedToUseNitro: starting one clears flags, and a later stage of its
 * routine sets them again. The hold brake works apart from those flags, with its own gauge in
 * brakeDurability, though it draws on the same brake icon. Speed changes are tweens on accel, so a
 * new one may have to end an older one first.
 */
#include "cars/ActiveAeroManager.h"
#include "cars/LightEmissiveHandler.h"
#include "engine/render/ParticleSystem.h"
#include "race/RaceContext.h"
#include "race/camera/DriftCamera.h"
#include "race/driving/CarEffects.h"
#include "race/driving/CarEngine.h"
#include "race/driving/ControllerInput.h"
#include "race/driving/PlayerHandler.h"
#include "race/hud/Gauges.h"
#include "race/hud/HudManager.h"
#include "race/scoring/PlayerScoreSystem.h"
#include "race/scoring/SkillGameplayManager.h"
#include "ui/audio/SoundSFX.h"

namespace torvask {
namespace {

constexpr float targetFov = 100;
constexpr float brakeDelay = 1; // seconds that the total brake takes to slow the car
constexpr float fullBonusSteering = 2;
constexpr float nitroReadyAlpha = 0.8f;
constexpr float nitroRefillingAlpha = 0.5f;
constexpr std::string_view cooldownId = "cooldown";

void SetterBrakeIcon(float fill)
{
    Hub().hudManager->brakeIndicator->ChangeFillAmountBrakeIndicator(fill);
}

void SetterNitroIcon(float fill)
{
    Hub().hudManager->nitroIndicator->ChangeFillAmmountNitroIndicator(fill);
}

void SetterNitroAlpha(float alpha)
{
    Hub().hudManager->nitroIndicator->SetAlphaValue(alpha);
}

void FadeNitroGauge(const PlayerHandler& car, float from, float to)
{
    // Owned by the car and tagged with the cooldown id, so the kill in TotalBrake ends a running
    // fade too.
    Tweens::Between(car, from, to, 0.2f, SetterNitroAlpha).SetEase(Ease::InOutQuad).SetId(cooldownId);
}

void ToggleMotionBlur(bool on)
{
    if (Hub().driftCam)
        Hub().driftCam->ToggleMotionBlur(on);
}

} // namespace

void PlayerHandler::SetAirBrakes(bool on)
{
    if (ActiveAeroManager* aero = ActiveAero())
        on ? aero->BrakeOn() : aero->BrakeOff();
}

void PlayerHandler::HoldingBrakeCheck()
{
    // Once the gauge has run down, the brake stays locked until it is full again, even if the
    // fingers never lift. Without that latch it would flicker on and off near empty.
    const bool holding = braking && !reachBrakeLimit;
    // The exchange finds the moment of change, so the sound and the air brakes are triggered once
    // per press and not on each frame.
    if (std::exchange(brakeAnim, holding) != holding) {
        if (holding)
            carSFX->PlayBrakeSFX();
        SetAirBrakes(holding);
    }
    if (holding && brakeDurability < 0.05f) {
        reachBrakeLimit = true;
        carEngine->Brake(false);
    } else if (!holding && brakeDurability >= 1) {
        reachBrakeLimit = false;
    } else {
        // Drains three times as fast as it refills. With a brakeDuration of 1.5, a full gauge
        // reaches the 0.05 limit in about 0.95 seconds and needs about 2.85 to fill again.
        brakeDurability += (holding ? -1.5f : 0.5f) * Time::Delta() / brakeDuration;
        SetterBrakeIcon(brakeDurability);
    }
}

void PlayerHandler::HoldBraking(bool brake)
{
    braking = brake;
    // The tutorial ignores the empty gauge, so a learner can brake for as long as the lesson
    // takes.
    carEngine->Brake(brake && (!reachBrakeLimit || Hub().raceType() == RaceType::Tutorial));
}

bool PlayerHandler::BrakeTutorial()
{
    HoldBraking(controller->HoldBrake());
    return braking;
}

void PlayerHandler::TotalBrake()
{
    if (!Grounded() || !allowedToBrake)
        return;
    carSFX->PlayBrakeSFX();
    // While the nitro is not ready, the tween from AfterNitro may still be pulling accel to
    // topSpeed, and would compete with the braking tween below for the same field.
    if (!allowedToUseNitro)
        Tweens::Kill(*this, cooldownId); // this car's only: the rival cools down under the same id
    if (light)
        light->SetEmissionValue(brakeDuration);
    Tweens::Field(*this, accel, 0.5f * topSpeed, brakeDelay);
    state = CarState::Braking;
    handlingResponseTime *= 1.3f;
    Tweens::Between(*this, 0.0f, fullBonusSteering, brakeDuration + 2, [this](float bonus) { BonusSteering = bonus; });
    SetAirBrakes(true);
    // Also holds off UseNitro, which tests this flag, until RecoverFromTotalBrake has refilled the
    // gauge.
    allowedToBrake = false;
    Routines::Start(RecoverFromTotalBrake(WithPercent(brakeDuration, -skill->bonusBrakeCooldown)), {.owner = this});
}

Routine PlayerHandler::RecoverFromTotalBrake(float seconds)
{
    co_await Tweens::Between(*this, 1.0f, 0, seconds, SetterBrakeIcon);
    state = CarState::Accel;
    handlingResponseTime = Lerp(handlingResponseTime, defaultHandlingResponse, seconds);
    Tweens::Between(*this, fullBonusSteering, 0, brakeDuration, [this](float bonus) { BonusSteering = bonus; });
    SetAirBrakes(false);
    // The icon takes two more seconds to refill after the car is released, and only then may the
    // player brake or boost again.
    co_await Tweens::Between(*this, 0.0f, 1, 2, SetterBrakeIcon);
    allowedToBrake = true;
}

void PlayerHandler::UseNitro()
{
    if (!allowedToUseNitro || !allowedToBrake || !Grounded())
        return;
    effects->look.nitroVFX->Play();
    ToggleMotionBlur(true);
    IgniteNitro();
}

void PlayerHandler::UseNitroTutorial()
{
    // Skips the checks of UseNitro, so the lesson can fire a boost at any time, and leaves out the
    // nitro particles and the motion blur.
    IgniteNitro();
}

void PlayerHandler::IgniteNitro()
{
    const float seconds = WithPercent(nitroDuration, skill->bonusNitroDuration);
    carSFX->PlayNitroSFX(seconds);
    Tweens::Field(*this, accel, nitroSpeedFactor * topSpeed, nitroAccelPlusTime);
    TweenFov(defaultFov, targetFov, nitroAccelPlusTime);
    // Both flags drop before the routine starts, so a held key cannot ignite a second boost on the
    // next frame.
    allowedToUseNitro = false;
    allowedToBrake = false;
    NosIsOn = true;
    Routines::Start(NitroFX(seconds), {.owner = this});
}

Tween PlayerHandler::TweenFov(float from, float to, float seconds)
{
    return Tweens::Between(*this, from, to, seconds, [this](float fov) { SetterCamFov(fov); }).SetId("Camera");
}

Routine PlayerHandler::NitroFX(float seconds)
{
    effects->DoNosEffect(true);
    Tweens::Between(*this, 1.0f, 0, seconds, SetterNitroIcon).SetEase(Ease::InOutQuad);
    co_await Seconds(seconds);

    effects->look.nitroVFX->Stop();
    NosIsOn = false;
    // Braking returns as soon as the boost ends, while the nitro stays locked until RefillNitro is
    // through.
    allowedToBrake = true;
    ToggleMotionBlur(false);
    effects->DoNosEffect(false);
    co_await AfterNitro();
}

Routine PlayerHandler::AfterNitro()
{
    const float seconds = Hub().TState == TutorialType::Mechanic ? 2 : nitroDuration;
    FadeNitroGauge(*this, nitroReadyAlpha, nitroRefillingAlpha);
    // Carries the cooldown id so that TotalBrake can cancel this return to top speed.
    Tweens::Field(*this, accel, topSpeed, seconds).SetId(cooldownId);
    TweenFov(targetFov, defaultFov, seconds);
    co_await RefillNitro();
    // Judged after the refill, and isHitSomething covers the whole race, so one earlier hit on
    // traffic or the rival rules the event out.
    if (!isHitSomething)
        Hub().events.Send(PerfectNitro{});
}

void PlayerHandler::SetInitialCooldown()
{
    allowedToUseNitro = false;
    SetterNitroIcon(0);
    SetterNitroAlpha(nitroRefillingAlpha);
    Routines::Start(RefillNitro(), {.owner = this});
}

Routine PlayerHandler::RefillNitro()
{
    for (float progress = 0; progress < nitroDuration;) {
        // Read anew on each frame, so a change of the drift multiplier speeds up a refill already
        // under way. With a multiplier of 2 and no bonuses the rate is 0.2, and a nitroDuration of
        // 4 takes 20 seconds.
        const float rate = 0.1f * static_cast<float>(scoreSystem->driftNosMultiplier) + BonusNitroFill;
        progress += Time::Delta() * WithPercent(rate, skill->bonusNitroCooldown);
        SetterNitroIcon(progress / nitroDuration);
        co_await NextFrame();
    }
    SoundSFX::PlayNotificationSFX();
    FadeNitroGauge(*this, nitroRefillingAlpha, nitroReadyAlpha);
    SetterNitroAlpha(nitroReadyAlpha);
    // The extra fill lasts for one refill and must be granted again for the next.
    BonusNitroFill = 0;
    allowedToUseNitro = true;
}

} // namespace torvask
