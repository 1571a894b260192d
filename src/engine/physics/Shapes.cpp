/*
 * Turns a collider's shape and pose into a PlacedShape, then measures overlaps and ray distances
 * between such shapes. FindOverlap sorts out distant pairs by their bounds and leaves the rest to
 * Bullet; DistanceAlong solves spheres directly and boxes in their own frame. Both work relative
 * to a shape's centre, to keep precision far from the world's origin.
 */
#include "engine/physics/Shapes.h"

#include <BulletCollision/CollisionDispatch/btBoxBoxDetector.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>
#include <LinearMath/btAabbUtil2.h>

namespace torvask {
namespace {

btVector3 ToBullet(Vec3 v)
{
    return {v.x, v.y, v.z};
}

Vec3 FromBullet(const btVector3& v)
{
    return {v.x(), v.y(), v.z()};
}

// Bullet's view of a shape, on the stack, and placed relative to `origin` so that it stays exact far down the road.
class BulletShape {
public:
    // Builds box and sphere alike, and `isSphere` tells which one counts. `growth` is added on
    // every side.
    BulletShape(const PlacedShape& shape, float growth, Vec3 origin)
        : isSphere(shape.isSphere), box(ToBullet(shape.halfSize + growth)), sphere(shape.halfSize.x + growth),
          transform(btQuaternion(shape.rotation.x, shape.rotation.y, shape.rotation.z, shape.rotation.w),
                    ToBullet(shape.center - origin))
    {
    }

    const btConvexShape* Convex() const { return isSphere ? static_cast<const btConvexShape*>(&sphere) : &box; }

    bool isSphere;
    btBoxShape box;
    btSphereShape sphere;
    btTransform transform;
};

btPointCollector DeepestPoint(const BulletShape& first, const BulletShape& second)
{
    btDiscreteCollisionDetectorInterface::ClosestPointInput input;
    input.m_transformA = first.transform;
    input.m_transformB = second.transform;
    // The detectors may report several points; the collector keeps the one with the smallest
    // distance, which is the deepest.
    btPointCollector deepest;
    if (first.isSphere || second.isSphere) {
        btVoronoiSimplexSolver simplex;
        btGjkEpaPenetrationDepthSolver penetration;
        btGjkPairDetector(first.Convex(), second.Convex(), &simplex, &penetration)
            .getClosestPoints(input, deepest, nullptr);
    } else {
        btBoxBoxDetector(&first.box, &second.box).getClosestPoints(input, deepest, nullptr);
    }
    return deepest;
}

std::optional<float> DistanceToSphere(Vec3 origin, Vec3 direction, float radius)
{
    // `origin` is relative to the sphere's centre. From (0, 0, -5) along +Z with radius 1, the
    // nearest pass is at 5 and the half chord is 1, so the hit is at 4.
    const float closest = -glm::dot(origin, direction);
    const Vec3 miss = origin + direction * closest;
    const float halfChordSquared = radius * radius - glm::dot(miss, miss);
    if (halfChordSquared < 0)
        return std::nullopt;
    const float halfChord = std::sqrt(halfChordSquared);
    // Even the far side lies behind the start.
    if (closest + halfChord < 0)
        return std::nullopt;
    // The near side is behind the start only when the ray begins inside, which counts as 0.
    return std::max(closest - halfChord, 0.0f);
}

} // namespace

PlacedShape::PlacedShape(const Shape& shape, Vec3 position, const Quat& orientation, Vec3 scale) : rotation(orientation)
{
    const Vec3 stretch = glm::abs(scale);
    // The signed scale mirrors the offset, while sizes use its absolute value so that they never
    // turn negative.
    center = position + rotation * (scale * std::visit([](const auto& any) { return any.center; }, shape));
    if (const auto* sphere = std::get_if<SphereShape>(&shape)) {
        isSphere = true;
        // The largest axis counts, so an unevenly scaled sphere stays a sphere.
        reach = halfSize = Vec3(sphere->radius * std::max({stretch.x, stretch.y, stretch.z}));
        return;
    }
    halfSize = std::get<BoxShape>(shape).size * stretch * 0.5f;
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Adds up what each turned axis contributes: a cube of half size 1 turned 45 degrees about Y
    // reaches 0.71 + 0.71 = 1.41 along X.
    reach = glm::abs(axes[0]) * halfSize.x + glm::abs(axes[1]) * halfSize.y + glm::abs(axes[2]) * halfSize.z;
}

std::optional<Overlap> FindOverlap(const PlacedShape& first, const PlacedShape& second, float gap)
{
    // Shapes further apart than the gap on any one world axis cannot be within it, which spares
    // most of the work.
    if (glm::any(glm::greaterThan(glm::abs(first.center - second.center), first.reach + second.reach + gap)))
        return std::nullopt;
    // The first shape is grown by the gap, so that a near miss shows up as an overlap.
    const btPointCollector deepest = DeepestPoint({first, gap, first.center}, {second, 0, first.center});
    if (!deepest.m_hasResult || deepest.m_distance > 0)
        return std::nullopt;
    // Takes the growth off again: with a gap of 0.05, shapes 0.02 apart measure -0.03, giving a
    // depth of 0.03 - 0.05 = -0.02. The point was relative to the first centre and goes back to
    // world space.
    return Overlap{first.center + FromBullet(deepest.m_pointInWorld), FromBullet(deepest.m_normalOnBInWorld),
                   -deepest.m_distance - gap};
}

std::optional<float> DistanceAlong(const Ray& ray, float length, const PlacedShape& shape)
{
    const Vec3 origin = ray.origin - shape.center;
    if (shape.isSphere) {
        const auto distance = DistanceToSphere(origin, ray.direction, shape.halfSize.x);
        return distance && *distance <= length ? distance : std::nullopt;
    }
    // For a unit quaternion the conjugate is the inverse. In the box's own frame its faces line up
    // with the axes, which the test below needs.
    const Quat toLocal = glm::conjugate(shape.rotation);
    const Vec3 from = toLocal * origin;
    const Vec3 to = from + toLocal * ray.direction * length;
    // Goes in as the furthest share of the ray allowed and comes back as the share at entry: 0.25
    // of length 10 is 2.5, and 0 from inside.
    btScalar fraction = 1;
    btVector3 normal;
    if (!btRayAabb(ToBullet(from), ToBullet(to), ToBullet(-shape.halfSize), ToBullet(shape.halfSize), fraction, normal))
        return std::nullopt;
    return fraction * length;
}

} // namespace torvask
