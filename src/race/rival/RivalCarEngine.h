// Moves the rival's car, a quarter faster while it catches up with a player who has pulled away.
#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

namespace torvask {

class RigidBody;
class RivalAI;

enum class RubberBendingState { Idle, Bending };

class RivalCarEngine : public Component {
public:
    float feedback = 0; // from the bend
    float steering = 0; // from the sensors; positive moves the car toward -X
    Vec3 movement;      // metres a second

    // Throttled, it holds the autopilot's cruising speed.
    void Accelerate(bool throttled);
    void Decelerate(float lean);

    void Created() override;
    void Step() override;
    void Frame() override;

private:
    Routine KeepDrawing();
    void UpdateRubberBand();

    Handle<RivalAI> AI;
    Handle<RigidBody> rb;
    float speedMult = 1;
    float randNum = 0;
    RubberBendingState state = RubberBendingState::Idle;
};

} // namespace torvask
