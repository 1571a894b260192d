// Bends the picture of the world ahead of the camera, along +Z. Nothing moves: only the vertex stage knows.
#pragma once

#include "engine/scene/Component.h"

namespace torvask {

/// The one enabled last is in force; with none the world is straight.
class WorldBend : public Component {
public:
    static const WorldBend* Active();
    /// Puts that bend back in force, as after a picture of another place; null straightens the world.
    static void Restore(const WorldBend* bend);

    /// Sideways and upward offset, in metres, for each square metre of distance.
    Vec2 Curvature() const { return Vec2(-horizontal, vertical) * strength; }
    /// Degrees that the bends driven so far have turned the road, which the sky follows.
    float Heading() const { return heading; }

    void Enabled() override;
    void LateFrame() override;

    /// Positive is a left turn.
    float horizontal = 0;
    /// Positive is a rise.
    float vertical = 0;
    float strength = 0.0005f;
    /// Metres ahead of the camera that stay straight.
    float flatDistance = 6;

private:
    float heading = 0;
    std::optional<double> lastCameraZ;
};

} // namespace torvask
