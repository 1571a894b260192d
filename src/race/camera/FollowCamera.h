// Carries the camera rig behind the car. It lags by the car's speed, so a boost pulls the car away from the lens.
#pragma once

#include "engine/scene/Component.h"

namespace torvask {

class FollowCamera : public Component {
public:
    float speed = 6; // raised by the car's acceleration once there is a car
    float heightOffset = 1;
    float distance = 1;
    // As the nitro widens the view beyond this, the rig closes in, so that the car stays large while the street flies.
    float restingFov = 60;
    Vec3 dollyPerDegree;
    bool targetPlayer = true;

    void Step() override;
    void Frame() override;

private:
    bool foundCar = false;
};

} // namespace torvask
