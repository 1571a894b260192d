// Wobbles its object, one of the camera's ancestors, while the car drifts.
#pragma once

#include "engine/core/Random.h"
#include "engine/scene/Component.h"

namespace torvask {

class DriftFXManager : public Component {
public:
    float rangeX = 0;
    float rangeY = 0;
    float movementSpeed = 0;

    // Each step of a drift with true; false puts the object back.
    void Shake(bool drift);

private:
    RandomStream wobble;
};

} // namespace torvask
