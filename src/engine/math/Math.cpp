/*
 * Does the arithmetic for rectangles, rotations, easing and colours, with no state but the
 * velocity that SmoothDamp updates for its caller. Angles go in and out in degrees, and Repeat is
 * what wraps them for DeltaAngle, LerpAngle and EulerAngles. Euler and EulerAngles must agree on
 * axis order and signs, so change them together.
 */
#include "engine/math/Math.h"

#include <charconv>
#include <cstdint>
#include <limits>

namespace torvask {

bool Rect::Contains(Vec2 point) const
{
    // The far edges are left out, so a point on the border of two adjoining rectangles is in just
    // one.
    return point.x >= position.x && point.y >= position.y && point.x < Max().x && point.y < Max().y;
}

Rect Rect::Intersect(const Rect& other) const
{
    const Vec2 corner = glm::max(position, other.position);
    // Rectangles that do not meet would get a negative size: 0..4 and 6..9 give 4 - 6 = -2, raised
    // to 0.
    return {corner, glm::max(glm::min(Max(), other.Max()) - corner, Vec2(0))};
}

Quat Lerp(const Quat& from, const Quat& to, float t)
{
    t = Clamp01(t);
    // A quaternion and its negative are the same rotation; a negative dot product means the other
    // sign is nearer.
    const Quat nearer = glm::dot(from, to) < 0 ? -to : to;
    return glm::normalize(from * (1 - t) + nearer * t);
}

float InverseLerp(float from, float to, float value)
{
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float from, float to, float maxStep)
{
    return std::abs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep)
{
    return glm::distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

float Repeat(float value, float length)
{
    // Floor, not truncation, so that negatives wrap upwards: -30 with length 360 is -30 + 360 =
    // 330.
    const float wrapped = value - std::floor(value / length) * length;
    // A tiny negative value can round to exactly `length`, and a zero length gives NaN; both
    // become 0.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to)
{
    // From 10 to 350 is 340 forwards, so -20; from 350 to 10 is -340, which wraps to 20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float from, float to, float t)
{
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float SmoothDamp(float from, float to, float& velocity, float smoothTime, float delta)
{
    // The floor keeps a zero smoothTime from dividing by zero.
    const float stiffness = 2 / std::max(smoothTime, 0.0001f);
    const float decay = std::exp(-stiffness * delta);
    const float offset = from - to;
    // This is the spring's exact solution rather than an approximate step, so for a resting target
    // the frame rate hardly matters. `push` needs the old velocity and must come before its
    // update.
    const float push = (velocity + stiffness * offset) * delta;
    velocity = (velocity - stiffness * push) * decay;
    return to + (offset + push) * decay;
}

Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float delta)
{
    for (int axis = 0; axis < 3; ++axis)
        from[axis] = SmoothDamp(from[axis], to[axis], velocity[axis], smoothTime, delta);
    return from;
}

int RoundToInt(float value)
{
    using Limits = std::numeric_limits<int>;
    if (std::isnan(value))
        return 0;
    // Clamped as a double because a float cannot hold the largest int: it would round up to
    // 2147483648 and overflow the cast.
    return static_cast<int>(std::clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

Vec3 Normalized(Vec3 vector)
{
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vec3(0);
}

Quat AngleAxis(float degrees, Vec3 axis)
{
    return glm::angleAxis(degrees * degToRad, Normalized(axis));
}

Quat Euler(Vec3 degrees)
{
    const Vec3 radians = degrees * degToRad;
    return glm::angleAxis(radians.y, Axis::up) * glm::angleAxis(radians.x, Axis::right) *
           glm::angleAxis(radians.z, Axis::forward);
}

Vec3 EulerAngles(const Quat& rotation)
{
    const glm::mat3 basis = glm::mat3_cast(glm::normalize(rotation));
    // The length of the forward axis on the ground plane. It is never negative, so pitch stays
    // within -90..90 before wrapping, and -10 comes out as 350.
    const float level = std::hypot(basis[2].x, basis[2].z);
    Vec3 radians(std::atan2(-basis[2].y, level), 0, 0);
    if (level > 1e-4f) {
        radians.y = std::atan2(basis[2].x, basis[2].z);
        radians.z = std::atan2(basis[0].y, basis[1].y);
    } else {
        // Straight up or down, yaw and roll turn about one axis: call it all yaw.
        radians.y = std::atan2(-basis[0].z, basis[0].x);
    }
    const Vec3 degrees = radians * radToDeg;
    return {Repeat(degrees.x, 360), Repeat(degrees.y, 360), Repeat(degrees.z, 360)};
}

Quat LookRotation(Vec3 forward, Vec3 up)
{
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0))
        return {};
    Vec3 x = Normalized(glm::cross(up, z));
    // Looking along `up` leaves no sideways direction; for the default `up`, world right is square
    // to both.
    if (x == Vec3(0))
        x = Axis::right;
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

std::optional<Color> ParseColor(std::string_view hex)
{
    if (hex.starts_with('#'))
        hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8)
        return std::nullopt;
    std::uint32_t bits = 0;
    // The parse stops at the first character that is not a hex digit, so it must have reached the
    // end.
    if (std::from_chars(hex.data(), hex.data() + hex.size(), bits, 16).ptr != hex.data() + hex.size())
        return std::nullopt;
    // Without alpha the colour is opaque: FF8000 becomes FF8000FF.
    if (hex.size() == 6)
        bits = bits << 8 | 0xFF;
    return Color(bits >> 24, bits >> 16 & 0xFF, bits >> 8 & 0xFF, bits & 0xFF) / 255.0f;
}

} // namespace torvask
