// Moves the player's car: forward at its speed, and sideways as the steering works against the bend's push.
#pragma once

#include "engine/scene/Component.h"

namespace torvask {

class PlayerHandler;
class RigidBody;

class CarEngine : public Component {
public:
    // A wall is right beside the car.
    bool hitBorderL = false;
    bool hitBorderR = false;
    float sideways = 0; // metres a second toward +X

    void InitializeHandlingBase();
    // Throttled, it holds the autopilot's cruising speed.
    void Accelerate(bool throttled);
    void Brake(bool on);

    void Created() override;
    void Step() override;

private:
    void Braking();
    void StopAtWalls();
    void Decelerate(float steering);
    void CalculateMovement();
    float AutopilotTarget(float push) const;
    float SteeredTarget(float push);

    Handle<PlayerHandler> player;
    Handle<RigidBody> rb;
    float handling = 1;
    float counterSteering = 0;
    float countersteerForce = 0;
    bool isbraking = false;
};

} // namespace torvask
