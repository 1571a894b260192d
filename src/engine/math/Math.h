// Vectors, rotations and colours. Space is left-handed: +X right, +Y up, +Z forward; positive yaw turns right.
#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <string_view>

namespace torvask {

// All of these start as zero, or as the identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;
/// Mind that the constructor takes w first; QuatXYZW takes it last.
using Quat = glm::quat;
/// Red, green, blue and alpha from 0 to 1, in display values.
using Color = glm::vec4;

inline constexpr float pi = 3.14159265358979f;
inline constexpr float degToRad = pi / 180;
inline constexpr float radToDeg = 180 / pi;

namespace Axis {
inline constexpr Vec3 right{1, 0, 0};
inline constexpr Vec3 up{0, 1, 0};
inline constexpr Vec3 forward{0, 0, 1};
} // namespace Axis

/// `position` is the corner with the smallest coordinates: on screen, the top left.
struct Rect {
    Vec2 position;
    Vec2 size;

    Vec2 Max() const { return position + size; }
    Vec2 Centre() const { return position + size * 0.5f; }
    bool Empty() const { return size.x <= 0 || size.y <= 0; }
    bool Contains(Vec2 point) const;
    Rect Intersect(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vec3 origin;
    Vec3 direction;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

inline float Clamp01(float value)
{
    return std::clamp(value, 0.0f, 1.0f);
}

/// The factor is clamped to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float t)
{
    return from + (to - from) * Clamp01(t);
}

/// A normalised lerp the short way round, with a clamped factor. The target need not be normalised.
Quat Lerp(const Quat& from, const Quat& to, float t);

/// Where `value` lies between the bounds, clamped to 0..1.
float InverseLerp(float from, float to, float value);
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
/// `value` wrapped into 0..length.
float Repeat(float value, float length);
/// The shortest turn between two angles, -180..180 degrees.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
/// A critically damped spring that arrives in about `smoothTime`; `velocity` is its state.
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float delta);
Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float delta);
/// Half to even; saturates instead of overflowing.
int RoundToInt(float value);
/// Zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 vector);

inline Quat QuatXYZW(float x, float y, float z, float w)
{
    return Quat(w, x, y, z);
}
/// Degrees of pitch (x), yaw (y) and roll (z), applied roll, pitch, yaw.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z)
{
    return Euler(Vec3(x, y, z));
}
/// Each angle in 0..360.
Vec3 EulerAngles(const Quat& rotation);
Quat AngleAxis(float degrees, Vec3 axis);
Quat LookRotation(Vec3 forward, Vec3 up = Axis::up);

/// "RRGGBB" or "RRGGBBAA", with or without a leading '#'.
std::optional<Color> ParseColor(std::string_view hex);

} // namespace torvask
