/*
 * Maps points between flat spaces and clips convex shapes. An Affine is two axis vectors and an
 * origin; the cross product of the axes gives both its area and the divisor of its inverse.
 * Slanted and Cut build their polygons through Add, so both leave out repeated corners.
 */
#include "engine/ui/Geometry.h"

namespace torvask::ui {
namespace {

constexpr float samePoint = 0.02f;

float Cross(Vec2 a, Vec2 b)
{
    return a.x * b.y - a.y * b.x;
}

} // namespace

Affine Affine::About(Vec2 center, Vec2 scale, float degrees)
{
    const float angle = glm::radians(degrees);
    const Vec2 turn = degrees == 0 ? Vec2(1, 0) : Vec2(std::cos(angle), std::sin(angle));
    Affine result{turn * scale.x, Vec2(-turn.y, turn.x) * scale.y};
    // The origin is still zero here, so result(center) is just the scaled and turned centre; the
    // difference makes center map to itself.
    result.origin = center - result(center);
    return result;
}

Affine Affine::operator*(const Affine& inner) const
{
    return {right * inner.right.x + up * inner.right.y, right * inner.up.x + up * inner.up.y, (*this)(inner.origin)};
}

Vec2 Affine::Undo(Vec2 point) const
{
    return Vec2(Cross(point - origin, up), Cross(right, point - origin)) / Cross(right, up);
}

float Affine::AreaScale() const
{
    return std::abs(Cross(right, up));
}

Rect Affine::Bounds(Vec2 size) const
{
    const Vec2 extent = glm::abs(right) * size.x + glm::abs(up) * size.y;
    return {(*this)(size * 0.5f) - extent * 0.5f, extent};
}

Polygon Polygon::Slanted(Vec2 size, Vec2 slant)
{
    // A size of 100 by 40 with a slant of 0.5 on both sides gives (0, 0), (80, 0), (100, 40), (20,
    // 40).
    const Vec2 lean = slant * size.y;
    Polygon shape;
    shape.Add({std::max(-lean.x, 0.0f), 0});
    shape.Add({size.x - std::max(lean.y, 0.0f), 0});
    shape.Add({size.x + std::min(lean.y, 0.0f), size.y});
    shape.Add({std::max(lean.x, 0.0f), size.y});
    return shape;
}

void Polygon::Add(Vec2 point)
{
    // The first corner is compared too, because the last side closes back onto it.
    const bool repeats =
        count > 0 && std::min(glm::distance(point, points[count - 1]), glm::distance(point, points[0])) < samePoint;
    if (!repeats && count < capacity) {
        points[count++] = point;
    }
}

Polygon Polygon::Cut(Vec2 point, Vec2 inward) const
{
    Polygon kept;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 from = points[i];
        const Vec2 to = (*this)[i + 1];
        const float fromDepth = glm::dot(from - point, inward);
        const float toDepth = glm::dot(to - point, inward);
        if (fromDepth >= 0) {
            kept.Add(from);
        }
        if ((fromDepth >= 0) != (toDepth >= 0)) {
            // Depths of 3 and -1 cross 3/4 of the way along. The length of inward cancels out, so
            // it need not be a unit vector.
            kept.Add(glm::mix(from, to, fromDepth / (fromDepth - toDepth)));
        }
    }
    return kept;
}

Vec2 Polygon::Outward(std::size_t index) const
{
    const Vec2 along = glm::normalize((*this)[index + 1] - (*this)[index]);
    // On an anticlockwise outline a clockwise quarter turn faces out: a bottom side along (1, 0)
    // gives (0, -1).
    return {along.y, -along.x};
}

} // namespace torvask::ui
