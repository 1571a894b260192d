#include "race/driving/CarEngine.h"

#include "cars/LightEmissiveHandler.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Object.h"
#include "race/RaceContext.h"
#include "race/audio/EngineSoundAccellerator.h"
#include "race/driving/CarRig.h"
#include "race/driving/ControllerInput.h"
#include "race/driving/PlayerHandler.h"

namespace torvask {
namespace {

constexpr float lerpSpeed = 0.5f; // the sideways velocity takes about two seconds to follow its target
constexpr float brakeResponse = 0.9f;
constexpr float freeSteeringForce = 3;

} // namespace

void CarEngine::Created()
{
    player = GetObject().Get<PlayerHandler>();
    rb = GetObject().Get<RigidBody>();
}

void CarEngine::InitializeHandlingBase()
{
    const float baseHandling = std::max(player->handlingResponseTime, 0.3f);
    handling = std::min(baseHandling + 0.25f, 1.0f);
}

void CarEngine::Accelerate(bool throttled)
{
    PlayerHandler& car = *player;
    if (car.state != PlayerHandler::CarState::Accel)
        return;
    RaiseWingAtSpeed(car.ActiveAero(), car.accel, car.topSpeed);
    if (throttled)
        car.accel = CruiseSpeed(car.accel, Time::Delta());
    else if (car.accel <= car.topSpeed)
        car.accel += Time::Delta() * car.acceleration + car.accelerationPlus + car.bonusDraftingAccel;
}

void CarEngine::Brake(bool on)
{
    isbraking = on;
    if (player->light)
        player->light->LightTrail(on);
}

void CarEngine::Step()
{
    player->engineSound->SetRpm(player->accel);
    if (!CarsMayMove())
        return;
    Braking();
    CalculateMovement();
    StopAtWalls();
    rb->Move(Vec3(sideways, 0, player->accel) * Time::Delta() * Hub().speedScale);
}

// A wall that stopped the car also stops the sideways speed that pressed it there. Kept, that speed would
// pin the car to the wall for seconds after the player steers away: it would first have to die away through the slow
// follow of the sideways target before any steering could pull the car off.
void CarEngine::StopAtWalls()
{
    if (sideways * rb->Stopped().x < 0)
        sideways = 0;
}

void CarEngine::Braking()
{
    if (isbraking && player->accel >= 0.25f * player->topSpeed)
        player->accel -= Time::Delta() * 2 * (brakeResponse * 5);
}

void CarEngine::Decelerate(float steering)
{
    PlayerHandler& car = *player;
    if (car.accel < 0.5f * car.topSpeed || car.controller->driftState == ControllerDriftState::Grip)
        return;
    car.accel +=
        Time::Delta() * std::abs(steering) * (car.acceleration + car.accelerationPlus) * (-0.3f * car.topSpeed);
    counterSteering = steering * 10;
}

void CarEngine::CalculateMovement()
{
    Decelerate(player->Steering());
    if (!player->autopilot && !RaceIsOn())
        return;
    const float push = BendPush(CurrentBend(), Time::Delta(), player->accel, player->handlingResponseTime);
    sideways =
        Lerp(sideways, player->autopilot ? AutopilotTarget(push) : SteeredTarget(push), Time::Delta() * lerpSpeed);
}

// After the finish the car may drive on for minutes behind the results, so there it also holds the middle of the road.
float CarEngine::AutopilotTarget(float push) const
{
    const bool decided = Hub().RState == RaceState::Win || Hub().RState == RaceState::Lose;
    return decided ? -push - 2 * GetObject().Position().x - 3 * sideways : -push;
}

float CarEngine::SteeredTarget(float push)
{
    const PlayerHandler& car = *player;
    const bool counters = car.isCounterSteer();
    const float wantedForce =
        counters ? SteerMult(car.controller->driftState, car.controller->controllType, handling) : freeSteeringForce;
    countersteerForce = Lerp(countersteerForce, wantedForce, Time::Delta() * 10);
    const float counter = counters ? counterSteering : -counterSteering;
    return SidewaysTarget({.push = push,
                           .steering = car.Steering(),
                           .bonusSteering = car.BonusSteering,
                           .counterSteering = car.CarAngleDirection() == CarDirection::Idle ? 0 : counter,
                           .force = countersteerForce,
                           .speed = car.accel,
                           .step = Time::Delta()});
}

} // namespace torvask
