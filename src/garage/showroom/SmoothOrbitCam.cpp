#include "garage/showroom/SmoothOrbitCam.h"

#include <algorithm>

namespace torvask {

void SmoothOrbitCam::Reset()
{
    velocityX = velocityY = 0;
    rotationXAxis = settings.defaultRotation.x;
    rotationYAxis = settings.defaultRotation.y;
    distance = lerpDistance = (settings.distanceMin + settings.distanceMax) / 2;
    last.clear();
}

void SmoothOrbitCam::Step(std::span<const TouchPoint> touches, float dt)
{
    // Each touch's movement since the last frame; a touch that has just come down has not moved.
    std::vector<std::pair<int, Vec2>> now;
    std::vector<Vec2> moved;
    for (const TouchPoint& touch : touches) {
        now.emplace_back(touch.id, touch.position);
        const auto before = std::ranges::find(last, touch.id, &std::pair<int, Vec2>::first);
        moved.push_back(before == last.end() ? Vec2(0) : touch.position - before->second);
    }
    last = std::move(now);

    if (touches.size() == 1) {
        // Screen y grows downward; as on a phone, a drag up brings the camera lower.
        velocityX += settings.xSpeed * moved[0].x * 0.01f;
        velocityY -= settings.ySpeed * moved[0].y * 0.01f;
    } else if (touches.size() >= 2) {
        const float before = glm::length((touches[0].position - moved[0]) - (touches[1].position - moved[1]));
        const float current = glm::length(touches[0].position - touches[1].position);
        // Any real pinch puts the target at a limit: the distance then moves there steadily.
        const float target = std::clamp(distance + (before - current) * 100000 * settings.zoomSpeed,
                                        settings.distanceMin, settings.distanceMax);
        distance += (target - distance) * Clamp01(settings.zoomSpeed * dt * settings.smoothTime * 0.1f);
    }

    rotationYAxis += velocityX;
    rotationXAxis -= velocityY;
    if (settings.yMinLimit != 0 || settings.yMaxLimit != 0)
        rotationXAxis = std::clamp(rotationXAxis, settings.yMinLimit, settings.yMaxLimit);
    rotationYAxis = std::fmod(rotationYAxis, 360.0f);

    lerpDistance += (distance - lerpDistance) * Clamp01(settings.smoothTime * dt);
    velocityX -= velocityX * Clamp01(dt * settings.smoothTime);
    velocityY -= velocityY * Clamp01(dt * settings.smoothTime);
}

Quat SmoothOrbitCam::Rotation() const
{
    return Euler(rotationXAxis, rotationYAxis, 0);
}

Vec3 SmoothOrbitCam::Position(Vec3 target) const
{
    return target + Rotation() * Vec3(0, 0, -lerpDistance) + Vec3(0, settings.yOffset, 0);
}

} // namespace torvask
