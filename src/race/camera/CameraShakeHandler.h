// Shakes the view on an impact, and jitters it while the nitro burns.
#pragma once

#include "engine/core/Random.h"
#include "engine/scene/Component.h"

namespace torvask {

enum class CameraShakeType { Light, Normal, Heavy, Brutal };

class CameraShakeHandler : public Component {
public:
    // Two of the camera's ancestors.
    Handle<Object> pivot;
    Handle<Object> nitroShake;
    float maxX = 1.5f; // metres a second of jitter
    float maxY = 1.5f;

    void Shake(CameraShakeType type);

    void LateFrame() override;

private:
    Vec3 shakeOffset;
    RandomStream jitter;
};

} // namespace torvask
