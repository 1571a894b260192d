// Makes its object trail another that has the same parent, as the camera drone trails the car.
#pragma once

#include "engine/scene/Component.h"

namespace torvask {

enum class UpdateType { Step, Frame, LateFrame };

class SmoothFollowObject : public Component {
public:
    Handle<Object> target;
    Vec3 offset;
    float lerpSpeed = 10;
    bool useX = true;
    bool useY = true;
    bool useZ = true;
    UpdateType type = UpdateType::Step;

    void Step() override { FollowIn(UpdateType::Step); }
    void Frame() override { FollowIn(UpdateType::Frame); }
    void LateFrame() override { FollowIn(UpdateType::LateFrame); }

private:
    void FollowIn(UpdateType pass);
};

} // namespace torvask
