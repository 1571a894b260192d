// The flat shapes that the interface is made of.
#pragma once

#include "engine/math/Math.h"

#include <array>
#include <cstddef>

namespace torvask::ui {

/// Carries points from one flat space into another.
struct Affine {
    Vec2 right{1, 0};
    Vec2 up{0, 1};
    Vec2 origin{0, 0};

    /// Scales, then turns anticlockwise, about `center`.
    static Affine About(Vec2 center, Vec2 scale, float degrees);

    Vec2 operator()(Vec2 point) const { return origin + right * point.x + up * point.y; }
    Affine operator*(const Affine& inner) const;
    /// The point that is carried to `point`. Meaningless when `AreaScale()` is 0.
    Vec2 Undo(Vec2 point) const;
    float AreaScale() const;
    Rect Bounds(Vec2 size) const;
};

/// A convex polygon, anticlockwise, that never allocates.
class Polygon {
public:
    static constexpr std::size_t capacity = 48;

    /// The parallelogram inside a rectangle of `size` whose left and right sides lean by `slant` of its height.
    static Polygon Slanted(Vec2 size, Vec2 slant);

    /// A point on top of its neighbour is left out.
    void Add(Vec2 point);
    /// What lies on the side of the line through `point` that `inward` points to.
    Polygon Cut(Vec2 point, Vec2 inward) const;
    /// The unit normal of the side from corner `index` to the next.
    Vec2 Outward(std::size_t index) const;

    std::size_t Count() const { return count; }
    /// Counts round and round.
    Vec2 operator[](std::size_t index) const { return points[index % count]; }

private:
    std::array<Vec2, capacity> points;
    std::size_t count = 0;
};

} // namespace torvask::ui
