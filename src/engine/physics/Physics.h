// Moves the bodies, keeps solid colliders apart, reports contacts and triggers, and answers rays.
//
// A scene has a few dozen colliders, so pairs are simply tried in the order the colliders were enabled: that is
// deterministic and allocates nothing. Bullet does the geometry (see Shapes.cpp).
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "engine/physics/Shapes.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace torvask {

class Collider;
class Object;
class RigidBody;

/// One bit for each layer.
using LayerMask = std::uint32_t;
inline constexpr LayerMask allLayers = ~LayerMask{0};

constexpr LayerMask MaskOf(int layer)
{
    return LayerMask{1} << layer;
}

struct RayHit {
    Object* object = nullptr; ///< carries the collider
    Vec3 point;
    float distance = 0;
};

class Physics : public System {
public:
    Physics();

    /// The nearest collider on the ray, triggers included. A ray that starts inside one hits it at distance 0.
    static std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float length, LayerMask layers = allLayers);

    /// Whether colliders of the two layers meet, as solids or as triggers. At first all layers do.
    static void SetLayersCollide(int first, int second, bool collide);
    static bool LayersCollide(int first, int second);

    void Step() override;

private:
    friend class Collider;
    friend class RigidBody;

    struct Touch {
        Handle<Collider> first;
        Handle<Collider> second;
        bool isTrigger = false;
        Overlap overlap;
        int panel = 0;

        bool SameAs(const Touch& other) const;
    };

    static bool CanMeet(const Collider& first, const Collider& second);

    void MoveBody(RigidBody& body);
    float LongestStride(const RigidBody& body) const;
    void Shift(RigidBody& body, Vec3 offset);
    void Separate(Collider& mover, Collider& obstacle);
    void FindTriggerTouches();
    void Report();

    std::vector<Collider*> colliders;
    std::vector<RigidBody*> bodies;
    std::vector<Touch> touches;
    std::vector<Touch> lastTouches;
    std::array<LayerMask, 32> meets;
};

} // namespace torvask
