// The player's car in a race: its drift pose, speed and autopilot (PlayerHandler.cpp), and its brakes and nitro
// (PlayerHandlerAids.cpp).
//
// The car never turns. CarEngine slides the root along and across a straight road, and this yaws a pivot under it.
#pragma once

#include "engine/routines/Routine.h"
#include "engine/tween/Tween.h"
#include "race/driving/Cars.h"
#include "race/driving/DrivingRules.h"

#include <limits>

namespace torvask {

class ActiveAeroManager;
class CarEffects;
class CarEngine;
class CarSFXManager;
class CheckGround;
class ComboSensor;
class ControllerInput;
class EngineSoundAccellerator;
class LidarSensor;
class LightBlinker;
class LightEmissiveHandler;
class PlayerHealth;
class PlayerScoreSystem;
class ShownPose;
class SkillGameplayManager;
class VisualKitManager;

class PlayerHandler : public Cars {
public:
    enum class CarState { Braking, Accel, Drafting };

    // Wired up by SpawnPlayerCar. `light`, `kitManager` and `lightBlinker` may be empty.
    Handle<SkillGameplayManager> skill;
    Handle<ControllerInput> controller;
    Handle<PlayerHealth> playerHealth;
    Handle<PlayerScoreSystem> scoreSystem;
    Handle<LidarSensor> lidar;
    Handle<CarEngine> carEngine;
    Handle<CarEffects> effects;
    Handle<ComboSensor> comboSensor;
    Handle<CheckGround> groundDetector;
    Handle<LightEmissiveHandler> light;
    Handle<VisualKitManager> kitManager;
    Handle<LightBlinker> lightBlinker;
    Handle<EngineSoundAccellerator> engineSound;
    Handle<CarSFXManager> carSFX;
    Handle<Object> pivot;        // its yaw is the drift pose
    Handle<Object> carBody;      // rolls in a drift
    Handle<ShownPose> shownPose; // how much of the pivot's yaw the chassis shows
    int visualIndex = 0;         // the body kit's stage
    int liveryIndex = 0;

    CarState state = CarState::Accel;
    bool autopilot = false;
    float accel = 0; // the speed, in metres a second
    float bonusDraftingAccel = 0;
    float XValue = 0; // how far the car is drifting: the sine of half its yaw
    CarDirection inertiaDriftDirection = CarDirection::Idle;

    bool isHitSomething = false; // traffic or the rival, at any time in this race
    bool hitTraffic = false;     // the car that is in the near-miss volume now
    int Crash = 0;               // 1 from a traffic hit until the next near miss

    bool braking = false;      // two fingers are down
    float brakeDurability = 1; // the hold brake's gauge
    bool allowedToBrake = true;
    float BonusSteering = 0;
    bool allowedToUseNitro = false;
    bool NosIsOn = false;
    float BonusNitroFill = 0; // seconds of nitro gained each second, on top of the usual refill

    // The sine of half the steering yaw.
    float Steering() const;
    bool Grounded() const;
    float PivotYAngle() const;
    CarDirection CarAngleDirection() const { return DriftDirection(PivotYAngle()); }
    bool isCounterSteer() const;
    // The finger steers into a wall that is right beside the car.
    bool hitCounterSteer() const;
    // For more than two seconds the car has not drifted.
    bool isIdling() const;
    // Null for a kit without aero parts.
    ActiveAeroManager* ActiveAero() const;

    void SetterAccel(float value) { accel = value; }
    void SetterCamFov(float fov);
    void DoDrafting(float value);
    void ResetDrift();
    void StopAnimationSmoke();

    void HoldBraking(bool brake);
    // Brakes while two fingers are down, and tells whether they are.
    bool BrakeTutorial();
    // Slows to half the top speed with a steering bonus. Ignored while it or the nitro is at work.
    void TotalBrake();
    // Ignored unless the gauge is full.
    void UseNitro();
    void UseNitroTutorial();
    // Empties the nitro's gauge, so that the first boost must be earned.
    void SetInitialCooldown();

    void Start() override;
    void Step() override;
    void Frame() override;

private:
    void Drift(float x);
    void NormalizeDrift();
    void AutoDrive();
    void DoSkidTrail();
    void UpdateSpeedMeterLabel();
    void Controller();

    void HoldingBrakeCheck();
    void SetAirBrakes(bool on);
    Routine RecoverFromTotalBrake(float seconds);
    void IgniteNitro();
    Routine NitroFX(float seconds);
    Routine AfterNitro();
    Routine RefillNitro();
    Tween TweenFov(float from, float to, float seconds);

    float defaultFov = 60;
    float defaultHandlingResponse = 1;
    float speed = 0; // as the speedometer shows it
    int oldVelocity = std::numeric_limits<int>::max();
    bool reachBrakeLimit = false;
    bool brakeAnim = false;
    Tween draftingBonus;
};

} // namespace torvask
