/*
 * Takes the camera's pose, projection and bend once, then places objects, bends points and tests
 * boxes in space relative to the eye.
 */
#include "engine/render/View.h"

#include "engine/render/WorldBend.h"

namespace torvask {

View::View(const Camera& source, float aspect)
    : camera(source), environment(source.environment ? *source.environment : Environment::Active()),
      projection(source.Projection(aspect))
{
    const DrawnPose pose = camera.GetObject().Drawn();
    eye = pose.position;
    right = pose.rotation * Axis::right;
    up = pose.rotation * Axis::up;
    forward = pose.rotation * Axis::forward;
    // Rotation only, as Relative() has already taken off the eye's position.
    viewProjection = projection * glm::mat4_cast(glm::conjugate(pose.rotation));

    if (const WorldBend* bend = WorldBend::Active(); bend && camera.bends) {
        curvature = bend->Curvature();
        bendStart = bend->flatDistance;
        skyTurn = bend->Heading();
    }

    // glm stores columns, so the transpose gives rows. Only the sign of a distance to these planes
    // counts, so they are not normalised.
    const Mat4 rows = glm::transpose(viewProjection);
    planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
              rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

Placement View::Place(const DrawnPose& pose) const
{
    const glm::mat3 axes = glm::mat3_cast(pose.rotation);
    return glm::transpose(
        glm::mat4x3(axes[0] * pose.scale.x, axes[1] * pose.scale.y, axes[2] * pose.scale.z, Relative(pose.position)));
}

Vec3 View::Bent(Vec3 point) const
{
    const float ahead = std::max(point.z - bendStart, 0.0f);
    return point + Vec3(curvature * (ahead * ahead), 0);
}

// The offset only grows with z, so the two ends bound it. With `bendStart` 6 and curvature 0.0005,
// ends at z 6 and 14 move by 0 and 0.032, so the centre moves by 0.016 and the extent grows by
// 0.016.
Bounds View::Bent(const Bounds& box) const
{
    const Vec3 halfLength(0, 0, box.extents.z);
    const Vec3 nearEnd = Bent(box.centre - halfLength);
    const Vec3 farEnd = Bent(box.centre + halfLength);
    return {(nearEnd + farEnd) * 0.5f, box.extents + Vec3(glm::abs(Vec2(farEnd - nearEnd)) * 0.5f, 0)};
}

bool View::Sees(const Bounds& box) const
{
    return std::ranges::all_of(planes, [&box](const Vec4& plane) {
        // Tests the corner farthest along the plane's normal, so a box that is partly inside
        // passes.
        return glm::dot(Vec3(plane), box.centre) + plane.w + glm::dot(glm::abs(Vec3(plane)), box.extents) >= 0;
    });
}

} // namespace torvask
