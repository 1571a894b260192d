// Two general camera behaviours that a scene may use in place of the race's rig.
#pragma once

#include "engine/scene/Component.h"

namespace torvask {

// Shakes its object for as long as `shakeDuration` lasts.
class ShakeCamera : public Component {
public:
    float shakeDuration = 0; // seconds left
    float shakeAmount = 0.7f;
    float decreaseFactor = 1;

    void Enabled() override;
    void Frame() override;

private:
    Vec3 originalPos;
};

// Hangs behind and above a target, further back the faster the car goes.
class SmoothFollowCamera : public Component {
public:
    SmoothFollowCamera(Handle<Object> followed, Handle<Object> speedSource) : target(followed), car(speedSource) {}

    float distance = 20;
    float height = 5;
    float heightDamping = 2;
    float rotationSnapTime = 0.3f;
    float distanceSnapTime = 1;
    float distanceMultiplier = 0;
    float lookAtHeight = 0;

    void LateFrame() override;

private:
    Handle<Object> target;
    Handle<Object> car;
    float usedDistance = 0;
    float headingVelocity = 0;
    float distanceVelocity = 0;
};

} // namespace torvask
