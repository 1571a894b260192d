// The rules of the garage floor: the grid, the room each prop takes, and what a ray from the camera meets.
#pragma once

#include "engine/math/Math.h"

#include <optional>
#include <string>
#include <string_view>

namespace torvask {

/// The rectangle that a prop takes on the floor, turned about its centre.
struct Footprint {
    Vec2 centre{0};
    Vec2 halfSize{0};
    float yawDegrees = 0;
};

/// Floors each of x and z to the grid, so that -0.3 goes to -1 on a grid of 1; y is kept.
Vec3 SnapToGrid(Vec3 point, float gridSize);
/// Rectangles that only touch do not overlap.
bool Overlaps(const Footprint& a, const Footprint& b);
/// Wholly within [min, max] in x and z.
bool Within(const Footprint& footprint, Vec2 min, Vec2 max);
/// Where the ray meets the level floor at `height`, going forward.
std::optional<Vec3> FloorHit(const Ray& ray, float height = 0);
/// The distance along the ray to a box standing on `base` (its footprint, up to `height`), if the ray meets it.
std::optional<float> RayHitsProp(const Ray& ray, const Footprint& footprint, float baseY, float height);

/// The shown name of a prop's object: without "(Clone)", "_" or "Prop", and trimmed.
std::string Labelize(std::string_view name);
/// A build's progress as the label shows it, from 0 to 100 whatever the clock says.
int BuildPercent(double elapsedSeconds, double buildSeconds);

} // namespace torvask
