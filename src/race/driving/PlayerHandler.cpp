/*
 * Poses the player's car on each step, and reads the controls and shows the speed on each frame.
 * Step lets DoSkidTrail decide whether the car is drifting, then eases the pivot and the body by
 * the steering, or by the road's bend under autopilot. Frame applies the throttle and the hold
 * brake before it reads new input. Both do nothing once the game is over or while it is not
 * playing. Start stores the camera and handling defaults that the brake and the nitro later return
 * to.
 */
#include "race/driving/PlayerHandler.h"

#include "data/HarluneConstantVariable.h"
#include "data/User.h"
#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/ui/Widgets.h"
#include "race/RaceContext.h"
#include "race/camera/DriftCamera.h"
#include "race/camera/DriftFXManager.h"
#include "race/driving/CarEffects.h"
#include "race/driving/CarEngine.h"
#include "race/driving/CarRig.h"
#include "race/driving/CarSensors.h"
#include "race/driving/ControllerInput.h"
#include "race/hud/HudManager.h"
#include "race/rival/LidarSensor.h"
#include "race/scoring/PlayerScoreSystem.h"
#include "race/scoring/SkillGameplayManager.h"

namespace torvask {
namespace {

constexpr float maxDriftAngle = 0.85f;
constexpr float fullWheelTurn = 0.25f;

float SpeedMeterFactor()
{
    // An accel of 20 settles at 250 on the meter, or at 125 in imperial units.
    return PlayerRecord().unit == Unit::Imperial ? 6.25f : 12.5f;
}

} // namespace

void PlayerHandler::Start()
{
    defaultFov = Hub().driftCam ? Hub().driftCam->FieldOfView() : defaultFov;
    // Taken before ApplyCarSkills, so whatever that does to handlingResponseTime is not part of
    // this default.
    defaultHandlingResponse = handlingResponseTime;
    skill->ApplyCarSkills();
    ResetDrift();
    carEngine->InitializeHandlingBase();
    FreezeHeightOnceSettled(*this);
}

float PlayerHandler::Steering() const
{
    return controller->steeringAngle();
}

bool PlayerHandler::Grounded() const
{
    return groundDetector->grounded;
}

float PlayerHandler::PivotYAngle() const
{
    return pivot->Rotation().y;
}

bool PlayerHandler::isCounterSteer() const
{
    return CounterSteers(controller->driftState, XValue, CurrentBend());
}

bool PlayerHandler::hitCounterSteer() const
{
    const CarDirection side = controller->direction();
    return (side == CarDirection::Left && carEngine->hitBorderL) ||
           (side == CarDirection::Right && carEngine->hitBorderR);
}

bool PlayerHandler::isIdling() const
{
    // DoSkidTrail advances timerHide only on the ground, so time in the air does not count toward
    // idling.
    return scoreSystem->timerHide > PlayerScoreSystem::chainGap;
}

ActiveAeroManager* PlayerHandler::ActiveAero() const
{
    return effects->look.aero;
}

void PlayerHandler::SetterCamFov(float fov)
{
    if (Hub().driftCam)
        Hub().driftCam->SetFieldOfView(fov);
}

void PlayerHandler::DoDrafting(float value)
{
    draftingBonus.Kill(); // it would be overwritten anyway, and this is called every step
    draftingBonus = Tweens::Between(*this, 0.0f, value, 1, [this](float bonus) { bonusDraftingAccel = bonus; });
}

void PlayerHandler::Step()
{
    if (Hub().isGameOver || !GameIsPlaying())
        return;
    effects->TurnWheel(std::clamp(Steering(), -fullWheelTurn, fullWheelTurn));
    DoSkidTrail();
    if (autopilot) {
        AutoDrive();
    } else {
        // Two pulls act on the same pivot: this one toward straight, then Drift toward the steered
        // pose. When a wall makes Drift return early, only the straightening is left.
        NormalizeDrift();
        Drift(Steering());
    }
    shownPose->Show(accel / std::max(topSpeed, 1.0f));
}

void PlayerHandler::Drift(float x)
{
    if (hitCounterSteer())
        return;
    const float pose = std::clamp(controller->driftDeltaTimer * x, -maxDriftAngle, maxDriftAngle);
    EaseRotation(*pivot, QuatXYZW(0, pose, 0, 1), HarluneConstantVariable::steeringResponse);
    const float maxRoll = controller->setup.maxZAngle;
    // The roll is 60 times the pose, so 0.5 asks for 30, and maxZAngle cuts it on both sides.
    // maxZAngle must not be negative, or the clamp's bounds would cross.
    EaseRotation(*carBody, Euler(0, 0, std::clamp(60 * pose, -maxRoll, maxRoll)), 5);
}

void PlayerHandler::NormalizeDrift()
{
    EaseRotation(*pivot, Quat(), HarluneConstantVariable::driftNormalizeResponse);
    EaseRotation(*carBody, Quat(), 6);
}

void PlayerHandler::AutoDrive()
{
    constexpr float hardestBend = 0.425f;
    carEngine->Accelerate(true);
    lidar->counterSteer = false;
    // Steers against the sign of the bend, as DoSkidTrail does outside the race. The sharpest
    // input is 0.425 * 0.25, about 0.106, before Drift scales it by driftDeltaTimer.
    Drift(-std::clamp(CurrentBend(), -hardestBend, hardestBend) * 0.25f);
    NormalizeDrift();
    effects->TurnWheel(fullWheelTurn);
}

void PlayerHandler::DoSkidTrail()
{
    if (Grounded()) {
        // Outside the race the bend stands in for the drift, so that the smoke follows the road.
        XValue = RaceIsOn() ? PivotYAngle() : -CurrentBend();
        if (DriftDirection(XValue) != CarDirection::Idle) {
            // An autopilot drift still shows its effects and restarts the idle timer, but scores
            // nothing.
            if (!autopilot)
                scoreSystem->CalculateDrift();
            effects->ShowDrift(XValue);
            scoreSystem->timerHide = 0;
            return;
        }
        scoreSystem->timerHide += Time::Delta();
    }
    // Reached both in the air and when rolling straight, so it repeats on each such step, not just
    // when a drift ends.
    ResetDrift();
    scoreSystem->BreakDrift();
}

void PlayerHandler::ResetDrift()
{
    effects->ResetDrift();
    if (Hub().driftFX)
        Hub().driftFX->Shake(false);
}

void PlayerHandler::StopAnimationSmoke()
{
    effects->StopAnimationSmoke();
}

void PlayerHandler::Frame()
{
    if (Hub().isGameOver || !GameIsPlaying() || Hub().RState == RaceState::RaceEnd)
        return;
    UpdateSpeedMeterLabel();
    if (!RaceIsOn())
        return;
    carEngine->Accelerate(false);
    HoldingBrakeCheck();
    if (Hub().TState != TutorialType::Mechanic)
        Controller();
}

void PlayerHandler::UpdateSpeedMeterLabel()
{
    // Closes a share of the gap equal to the frame time, about a sixtieth at 60 frames a second,
    // so the needle trails the real speed.
    speed = Lerp(speed, accel * SpeedMeterFactor(), Time::Delta());
    const int shown = static_cast<int>(speed);
    // The label is rewritten only when the whole number changes. oldVelocity starts at the largest
    // int, so the first reading is written even if it is 0.
    if (std::exchange(oldVelocity, shown) != shown)
        Hub().hudManager->velocity->Format("{:03}", shown);
}

void PlayerHandler::Controller()
{
    if (Input::KeyPressed("Escape"))
        Hub().PauseGame();
    HoldBraking(controller->HoldBrake());
    // An open tutorial blocks the swipe, but not the key.
    const bool tutorialIsOpen = Hub().tutorials.running();
    if (Input::KeyHeld("Left Shift") || (!tutorialIsOpen && controller->swipeDirection == Swipe::Up))
        UseNitro();
    if (Hub().debugMode && Input::KeyPressed("F2"))
        autopilot = !autopilot;
}

} // namespace torvask
