// The shapes that colliders have, and the geometry between them.
#pragma once

#include "engine/math/Math.h"

#include <optional>
#include <variant>

namespace torvask {

struct BoxShape {
    Vec3 size{1};
    Vec3 center{0};
};

struct SphereShape {
    float radius = 0.5f;
    Vec3 center{0};
};

using Shape = std::variant<BoxShape, SphereShape>;

/// A shape where it stands in the world.
struct PlacedShape {
    PlacedShape() = default;
    PlacedShape(const Shape& shape, Vec3 position, const Quat& orientation, Vec3 scale);

    bool isSphere = false;
    Vec3 center;
    Quat rotation;
    Vec3 halfSize; ///< a sphere's radius on every axis
    Vec3 reach;    ///< half the size of its world-aligned bounds
};

struct Overlap {
    Vec3 point;
    Vec3 normal;     ///< the way that takes the first shape out of the second
    float depth = 0; ///< negative across a gap
};

/// The deepest overlap of two shapes that are less than `gap` apart.
std::optional<Overlap> FindOverlap(const PlacedShape& first, const PlacedShape& second, float gap = 0);

/// How far a ray of unit direction goes before it meets the shape; 0 when it starts inside.
std::optional<float> DistanceAlong(const Ray& ray, float length, const PlacedShape& shape);

} // namespace torvask
