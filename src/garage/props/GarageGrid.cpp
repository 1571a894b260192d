/*
 * Does the floor geometry for placing props, along with their labels and build percentages.
 * Footprints are compared by projecting them onto axes, with Axes giving a rectangle's directions
 * and Reach its extent along one. Nothing here keeps state.
 */
#include "garage/props/GarageGrid.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace torvask {

namespace {

std::array<Vec2, 2> Axes(const Footprint& footprint)
{
    const float yaw = glm::radians(footprint.yawDegrees);
    // Positive yaw turns right: +Z toward +X.
    return {Vec2(std::cos(yaw), -std::sin(yaw)), Vec2(std::sin(yaw), std::cos(yaw))};
}

/// Half the footprint's length along the axis.
float Reach(const Footprint& footprint, Vec2 axis)
{
    // With halfSize (2, 1) turned by 90 degrees, the reach along x is 1 and along z is 2.
    const auto [across, along] = Axes(footprint);
    return footprint.halfSize.x * std::abs(glm::dot(across, axis)) +
           footprint.halfSize.y * std::abs(glm::dot(along, axis));
}

void Trim(std::string& text)
{
    const auto first = text.find_first_not_of(' ');
    const auto last = text.find_last_not_of(' ');
    text = first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

// Each search restarts at the beginning, so a match formed by an erase goes too: "PrPropop" ends
// empty. `part` must not be empty, or the loop would not end.
void RemoveAll(std::string& text, std::string_view part)
{
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part))
        text.erase(at, part.size());
}

} // namespace

Vec3 SnapToGrid(Vec3 point, float gridSize)
{
    // The grid size must not be zero, as it divides. On a grid of 0.5, 1.3 becomes 1.0.
    return {gridSize * std::floor(point.x / gridSize), point.y, gridSize * std::floor(point.z / gridSize)};
}

bool Overlaps(const Footprint& a, const Footprint& b)
{
    // Separating axes: the two sides of each rectangle.
    constexpr float touching = 1e-3f;
    // One axis with a gap proves the rectangles apart. The tolerance absorbs rounding between
    // neighbours: unit squares with centres 1 apart pass, as 1 >= 0.5 + 0.5 - 0.001.
    const Vec2 between = b.centre - a.centre;
    for (const Footprint* owner : {&a, &b})
        for (const Vec2& axis : Axes(*owner))
            if (std::abs(glm::dot(between, axis)) >= Reach(a, axis) + Reach(b, axis) - touching)
                return false;
    return true;
}

bool Within(const Footprint& footprint, Vec2 min, Vec2 max)
{
    const float x = Reach(footprint, {1, 0});
    const float z = Reach(footprint, {0, 1});
    return footprint.centre.x - x >= min.x && footprint.centre.x + x <= max.x && footprint.centre.y - z >= min.y &&
           footprint.centre.y + z <= max.y;
}

std::optional<Vec3> FloorHit(const Ray& ray, float height)
{
    // A nearly level ray would divide by almost zero, so it counts as a miss.
    if (std::abs(ray.direction.y) < 1e-6f)
        return std::nullopt;
    const float distance = (height - ray.origin.y) / ray.direction.y;
    if (distance <= 0)
        return std::nullopt;
    return ray.At(distance);
}

std::optional<float> RayHitsProp(const Ray& ray, const Footprint& footprint, float baseY, float height)
{
    // In the prop's own frame the box is axis-aligned.
    const auto [across, along] = Axes(footprint);
    const Vec3 offset = ray.origin - Vec3(footprint.centre.x, baseY, footprint.centre.y);
    const Vec3 origin(glm::dot(Vec2(offset.x, offset.z), across), offset.y, glm::dot(Vec2(offset.x, offset.z), along));
    const Vec3 direction(glm::dot(Vec2(ray.direction.x, ray.direction.z), across), ray.direction.y,
                         glm::dot(Vec2(ray.direction.x, ray.direction.z), along));
    const Vec3 low(-footprint.halfSize.x, 0, -footprint.halfSize.y);
    const Vec3 high(footprint.halfSize.x, height, footprint.halfSize.y);
    // Starting at 0 rejects boxes behind the origin and returns 0 for a ray that starts inside.
    float enter = 0;
    float leave = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to this pair of faces can only hit if it already lies between them.
        if (std::abs(direction[axis]) < 1e-9f) {
            if (origin[axis] < low[axis] || origin[axis] > high[axis])
                return std::nullopt;
            continue;
        }
        float near = (low[axis] - origin[axis]) / direction[axis];
        float far = (high[axis] - origin[axis]) / direction[axis];
        if (near > far)
            std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
        if (enter > leave)
            return std::nullopt;
    }
    return enter;
}

// "Prop_Sofa(Clone)" becomes "Prop_Sofa", "Prop Sofa", " Sofa" and finally "Sofa". Matching is
// case-sensitive.
std::string Labelize(std::string_view name)
{
    std::string text(name);
    RemoveAll(text, "(Clone)");
    Trim(text);
    std::ranges::replace(text, '_', ' ');
    Trim(text);
    RemoveAll(text, "Prop");
    Trim(text);
    return text;
}

int BuildPercent(double elapsedSeconds, double buildSeconds)
{
    if (buildSeconds <= 0)
        return 100;
    // Rounds down, so 100 appears only once the time is up: 29.9 of 60 shows 49. Clamping before
    // the cast keeps huge ratios within int.
    return static_cast<int>(std::clamp(std::floor(elapsedSeconds / buildSeconds * 100), 0.0, 100.0));
}

} // namespace torvask
