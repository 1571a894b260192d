// What one camera sees in one frame. Everything is drawn relative to the camera, so that single precision is enough
// however far the race has run.
#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Object.h"

#include <array>

namespace torvask {

/// The three rows of an object's matrix.
using Placement = glm::mat3x4;

struct View {
    View(const Camera& source, float aspect);

    Vec3 Relative(glm::dvec3 world) const { return Vec3(world - eye); }
    Placement Place(const DrawnPose& pose) const;
    float Depth(Vec3 point) const { return glm::dot(point, forward); }
    /// Where the vertex stage puts a point.
    Vec3 Bent(Vec3 point) const;
    /// A box that holds all of `box` once it is bent.
    Bounds Bent(const Bounds& box) const;
    bool Sees(const Bounds& box) const;

    const Camera& camera;
    const Environment& environment;
    glm::dvec3 eye;
    Vec3 right;
    Vec3 up;
    Vec3 forward;
    Mat4 projection;
    Mat4 viewProjection;
    Vec2 curvature;
    float bendStart = 0;
    /// Degrees.
    float skyTurn = 0;

private:
    std::array<Vec4, 6> planes;
};

} // namespace torvask
