// The two ray sensors that tell the player's car where the road is.
#pragma once

#include "engine/scene/Component.h"

namespace torvask {

class CarEngine;

// Looks for the road below the car, along its object's forward axis.
class CheckGround : public Component {
public:
    bool grounded = true;

    void DetectGround();
    void Step() override { DetectGround(); }
};

// Tells the engine when a wall is right beside the car.
class CollideHitDetector : public Component {
public:
    explicit CollideHitDetector(float rayLength) : distance(rayLength) {}

    void Created() override;
    void Step() override;

private:
    Handle<CarEngine> engine;
    float distance;
};

} // namespace torvask
