// The rival's driver: it leans into the bends and scores for them, boosts when it falls behind, and reacts to what
// its sensors see. RivalCarEngine moves the car.
#pragma once

#include "engine/routines/Routine.h"
#include "race/rival/RivalObjContainer.h"
#include "race/rival/RivalRules.h"

#include <limits>

namespace torvask {

class CarEffects;
class CarSFXManager;
class EngineSoundAccellerator;
class RivalCarEngine;

class ShownPose;

enum class RivalAIState { TurnLeft, TurnRight, Braking, Idle };

class RivalAI : public Component, public RivalScore {
public:
    explicit RivalAI(RivalTemplate rival) : profile(std::move(rival)) {}

    const RivalTemplate profile;

    // Wired up by SpawnRival.
    Handle<RivalCarEngine> engine;
    Handle<CarEffects> effects;
    Handle<EngineSoundAccellerator> engineSound;
    Handle<CarSFXManager> carSFX;
    Handle<Object> car;          // leans into the bend
    Handle<ShownPose> shownPose; // how much of the lean and the swerve the chassis shows

    RivalCarData stats;
    float accel = 0; // the speed, in metres a second
    bool nosIsOn = false;
    bool allowedToUseNitro = true;
    RivalAIState state = RivalAIState::Idle;
    bool counterSteer = false; // a sensor saw a wall

    void Brake();
    void DoSteeringBalance(float angle);

    void Start() override;
    void Step() override;
    void Frame() override;

private:
    void FeedBendToEngine(float bend);
    void Lean(float bend);
    void DoSkidTrail(float bend);
    void UseNitro();
    Routine NitroSequence();
    Routine Swerve();
    Routine SteeringBalance(float angle);

    float turn = 0;
    float swerveYaw = 0; // degrees, drawn beyond the lean, so that it keeps clear as the lean does
    double nitroCloses = std::numeric_limits<double>::infinity();
    double nitroSoundEnds = 0;
};

} // namespace torvask
