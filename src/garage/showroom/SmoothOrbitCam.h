// The showroom's camera: it orbits a target by one finger's drag, zooms by a pinch (the mouse wheel makes one), and
// glides to rest.
#pragma once

#include "engine/input/Input.h"
#include "engine/math/Math.h"

#include <optional>
#include <span>

namespace torvask {

struct OrbitSettings {
    float xSpeed = 10;
    float ySpeed = 10;
    float distanceMin = 3;
    float distanceMax = 15;
    /// Degrees; both 0 leave the pitch free.
    float yMinLimit = -20;
    float yMaxLimit = 80;
    float smoothTime = 2;
    float zoomSpeed = 1;
    float yOffset = 0;
    /// Where the orbit starts: pitch and yaw in degrees.
    Vec2 defaultRotation{0};
};

class SmoothOrbitCam {
public:
    OrbitSettings settings;
    float distance = 5;
    float lerpDistance = 5;
    float rotationXAxis = 0; ///< pitch
    float rotationYAxis = 0; ///< yaw
    float velocityX = 0;
    float velocityY = 0;

    /// The start of each visit: the default angles and the middle distance, at rest.
    void Reset();
    /// One late frame: `touches` are those not over the interface, `dt` the frame's seconds.
    void Step(std::span<const TouchPoint> touches, float dt);
    /// Where the camera stands looking at `target`, and how it is turned.
    Vec3 Position(Vec3 target) const;
    Quat Rotation() const;

private:
    /// The last frame's positions of the touches, by id.
    std::vector<std::pair<int, Vec2>> last;
};

} // namespace torvask
