/*
 * Keeps the enabled cameras in a list sorted by `order`, and converts between screen points and
 * the world. ScreenPointToRay undoes by hand what Projection does to x and y, lens shift included,
 * so the two must change together.
 */
#include "engine/render/Camera.h"

#include "engine/input/Input.h"
#include "engine/render/View.h"

#include <glm/gtc/matrix_transform.hpp>

namespace torvask {
namespace {

std::vector<Camera*> cameras;

} // namespace

std::span<Camera* const> Camera::AllLive()
{
    // An insertion sort: stable, and without the buffer that std::stable_sort allocates.
    for (auto next = cameras.begin(); next != cameras.end(); ++next)
        std::rotate(std::ranges::upper_bound(cameras.begin(), next, (*next)->order, {}, &Camera::order), next,
                    next + 1);
    // The span looks straight into the list, so it does not outlast a camera being enabled or
    // disabled.
    return cameras;
}

Camera* Camera::Main()
{
    // The first in order that draws to the screen rather than to a target; null if there is none.
    for (Camera* camera : AllLive())
        if (!camera->target)
            return camera;
    return nullptr;
}

void Camera::Enabled()
{
    cameras.push_back(this);
}

void Camera::Disabled()
{
    std::erase(cameras, this);
}

Vec2 Camera::ScreenSize() const
{
    return target ? Vec2(target->Width(), target->Height()) : Input::ScreenSize();
}

Mat4 Camera::Projection(float aspect) const
{
    const Vec2 half = Vec2(aspect, 1) * orthographicSize;
    const Mat4 centred = orthographicSize > 0
                             ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                             : glm::perspectiveLH_NO(fieldOfView * degToRad, aspect, nearClip, farClip);
    // Applied after the projection, so the shift is multiplied by w and moves the picture equally
    // at all depths. A shift of 1 is half the view.
    return glm::translate(Mat4(1), Vec3(lensShift, 0)) * centred;
}

Ray Camera::ScreenPointToRay(Vec2 point) const
{
    const Vec2 size = ScreenSize();
    const DrawnPose pose = GetObject().Drawn();
    // From pixels with y down to -1..1 with y up, then widened by the aspect: on a 200 by 100
    // screen without shift, (150, 50) becomes (0.5, 0) and then (1, 0).
    const Vec2 centred = (Vec2(2, -2) * (point / size - 0.5f) - lensShift) * Vec2(size.x / size.y, 1);
    // Orthographic rays run parallel and differ in origin; perspective rays share the origin and
    // differ in direction.
    if (orthographicSize > 0)
        return {Vec3(pose.position) + pose.rotation * Vec3(centred * orthographicSize, 0),
                pose.rotation * Axis::forward};
    return {Vec3(pose.position),
            pose.rotation * glm::normalize(Vec3(centred * std::tan(fieldOfView * degToRad / 2), 1))};
}

std::optional<Vec2> Camera::WorldToScreen(Vec3 world) const
{
    const Vec2 size = ScreenSize();
    const View view(*this, size.x / size.y);
    const Vec3 point = view.Bent(view.Relative(world));
    // Behind a perspective camera w is negative, and dividing by it would mirror the point onto
    // the screen.
    if (view.Depth(point) <= 0)
        return std::nullopt;
    const Vec4 clip = view.viewProjection * Vec4(point, 1);
    // Nothing is clamped, so a point outside the view gives coordinates outside the screen.
    return (Vec2(clip) / clip.w * Vec2(0.5f, -0.5f) + 0.5f) * size;
}

} // namespace torvask
