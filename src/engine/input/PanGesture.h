// Recognises one finger dragged across the screen.
#pragma once

#include "engine/math/Math.h"

namespace torvask {

class PanGesture {
public:
    enum class State { Idle, Began, Moving, Ended };

    /// Call once a frame. A pan begins when a lone finger has left the dead zone round where it came down.
    State Update();

    /// In layout units, y down.
    Vec2 Delta() const { return delta; }

    float deadZone = 10;

private:
    std::optional<int> finger;
    Vec2 delta;
};

} // namespace torvask
