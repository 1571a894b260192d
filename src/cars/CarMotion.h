// Small components that keep a car's wheels turning, and its wheels and decals flat on the road.
#pragma once

#include "engine/scene/Component.h"

namespace torvask {

/// Turns its object about its own X axis.
class WheelRotate : public Component {
public:
    /// Degrees a second at a speed of 1.
    static constexpr float unitSpin = 900;

    void LateFrame() override;

    float speed = 0;
};

/// Turns four wheels by a fixed quarter turn a frame.
class WheelRotator : public Component {
public:
    void Frame() override;

    Handle<Object> FL, FR, RL, RR;
};

/// Takes the parent's heading but not its lean.
class StayLevel : public Component {
public:
    void LateFrame() override;
};

} // namespace torvask
