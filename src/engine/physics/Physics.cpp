/*
 * Runs the physics step and casts rays. A step notes where each collider stands, moves the bodies
 * one after another in short strides, pushing them out of solids after each, then looks for
 * trigger overlaps. Movement only records touches; Report runs last and compares them with those
 * of the step before, so components hear of events once all bodies have moved. Within the step
 * `placed` is the working copy of each pose, and Shift keeps it in line with the objects. Raycast
 * places the shapes afresh and needs no step before it.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Object.h"

#include <limits>

namespace torvask {
namespace {

constexpr float gravity = 9.81f;
// A contact lasts until the colliders are this far apart, so that sliding along a wall is one collision.
constexpr float contactGap = 0.05f;
// Bounds the work for a very fast body: beyond this its strides grow longer, not more numerous.
constexpr float mostStrides = 64;
constexpr std::size_t usualCount = 128;

template <class Touches, class Touch>
bool Holds(const Touches& touches, const Touch& touch)
{
    return std::ranges::any_of(touches, [&touch](const Touch& other) { return other.SameAs(touch); });
}

template <class Tell>
void TellComponents(const Object& object, Tell tell)
{
    object.ForEach([&tell](Component& component) {
        // Asked right before each call, so that what one listener switches off counts for the
        // next.
        if (component.IsLive())
            tell(component);
    });
}

void TellTrigger(const Collider& first, const Collider& second, void (Component::*event)(Object&))
{
    TellComponents(first.GetObject(), [&](Component& component) { (component.*event)(second.GetObject()); });
    TellComponents(second.GetObject(), [&](Component& component) { (component.*event)(first.GetObject()); });
}

void TellCollision(const Collider& collider, const RigidBody* body, const Collision& collision)
{
    TellComponents(body ? body->GetObject() : collider.GetObject(),
                   [&collision](Component& component) { component.CollisionEnter(collision); });
}

void StopAgainst(RigidBody& body, Vec3 normal)
{
    // Takes away only the part that goes into the surface: (3, -2, 0) against a floor with normal
    // (0, 1, 0) becomes (3, 0, 0). A body already moving away keeps its velocity.
    body.velocity -= normal * std::min(glm::dot(body.velocity, normal), 0.0f);
}

} // namespace

Physics::Physics()
{
    meets.fill(allLayers);
    colliders.reserve(usualCount);
    bodies.reserve(usualCount);
    touches.reserve(usualCount);
    lastTouches.reserve(usualCount);
}

std::optional<RayHit> Physics::Raycast(Vec3 origin, Vec3 direction, float length, LayerMask layers)
{
    const Ray ray{origin, Normalized(direction)};
    std::optional<RayHit> nearest;
    for (const Collider* collider : Engine::Get<Physics>().colliders) {
        Object& object = collider->GetObject();
        if (!(layers & MaskOf(object.layer)))
            continue;
        const auto distance = DistanceAlong(ray, length, collider->Place());
        // Strictly nearer, so at equal distance the collider enabled first wins.
        if (distance && (!nearest || *distance < nearest->distance))
            nearest = RayHit{&object, ray.At(*distance), *distance};
    }
    return nearest;
}

void Physics::SetLayersCollide(int first, int second, bool collide)
{
    const auto set = [collide](int layer, int other) {
        // `at` throws for a layer outside 0..31. Both directions are set, so LayersCollide answers
        // the same whichever layer is named first.
        LayerMask& mask = Engine::Get<Physics>().meets.at(static_cast<std::size_t>(layer));
        mask = collide ? mask | MaskOf(other) : mask & ~MaskOf(other);
    };
    set(first, second);
    set(second, first);
}

bool Physics::LayersCollide(int first, int second)
{
    return Engine::Get<Physics>().meets.at(static_cast<std::size_t>(first)) & MaskOf(second);
}

bool Physics::Touch::SameAs(const Touch& other) const
{
    // Another panel of the same barrier counts as another contact. The order of the colliders does
    // not, since two bodies can each find the other in their own moves.
    if (panel != other.panel)
        return false;
    return (first.Get() == other.first.Get() && second.Get() == other.second.Get()) ||
           (first.Get() == other.second.Get() && second.Get() == other.first.Get());
}

// The parts of one body never meet, and neither do two colliders that nothing moves.
bool Physics::CanMeet(const Collider& first, const Collider& second)
{
    return LayersCollide(first.GetObject().layer, second.GetObject().layer) && first.body.Get() != second.body.Get();
}

void Physics::Step()
{
    // Swapping keeps the capacity of both lists, so a usual step allocates nothing for them.
    std::swap(touches, lastTouches);
    touches.clear();
    // With no body nothing can meet, but Report still runs on the empty list to send the exits of
    // the last step.
    if (!bodies.empty()) {
        // All poses must be in place before the first body moves, because it is tested against the
        // colliders of bodies still waiting their turn.
        for (Collider* collider : colliders)
            collider->placed = collider->Place();
        for (RigidBody* body : bodies)
            MoveBody(*body);
        FindTriggerTouches();
    }
    Report();
}

void Physics::MoveBody(RigidBody& body)
{
    if (body.freezeHeight)
        body.velocity.y = 0;
    else if (body.useGravity)
        body.velocity.y -= gravity * Time::Delta();
    body.stopped = {};
    // Taking the sweep empties it, so a Move call acts in one step only.
    const Vec3 path = std::exchange(body.sweep, {}) + body.velocity * Time::Delta();
    // A box of size 1 has strides of at most 0.5, so a path of 1.2 takes 3 of 0.4. There is at
    // least one, so a resting body is still pushed out of what overlaps it.
    const float strides = std::clamp(std::ceil(glm::length(path) / LongestStride(body)), 1.0f, mostStrides);
    for (int stride = 0; stride < static_cast<int>(strides); ++stride) {
        Shift(body, path / strides);
        for (Collider* own : colliders) {
            if (own->isTrigger || own->body != &body)
                continue;
            for (Collider* other : colliders)
                if (!other->isTrigger && CanMeet(*own, *other))
                    Separate(*own, *other);
        }
    }
}

// Short enough that the body cannot pass the middle of anything it meets.
float Physics::LongestStride(const RigidBody& body) const
{
    // A body without solid colliders keeps this value and moves in a single stride.
    float stride = std::numeric_limits<float>::max();
    for (const Collider* collider : colliders) {
        const Vec3 half = collider->placed.halfSize;
        if (!collider->isTrigger && collider->body == &body)
            stride = std::min({stride, half.x, half.y, half.z});
    }
    // A flat or tiny shape would otherwise ask for endless strides, or divide by zero.
    return std::max(stride, contactGap);
}

void Physics::Shift(RigidBody& body, Vec3 offset)
{
    if (body.freezeHeight)
        offset.y = 0;
    Object& object = body.GetObject();
    object.SetPosition(object.Position() + offset);
    // Triggers of the body move along too, ready for FindTriggerTouches.
    for (Collider* collider : colliders)
        if (collider->body == &body)
            collider->placed.center += offset;
}

void Physics::Separate(Collider& mover, Collider& obstacle)
{
    const auto overlap = FindOverlap(mover.placed, obstacle.placed, contactGap);
    if (!overlap)
        return;
    // With panels of length 4, a mover at z 9 is at panel 2 and one at z 12 at panel 3, a new
    // contact.
    const float panel = obstacle.panelLength > 0 ? std::floor(mover.placed.center.z / obstacle.panelLength) : 0;
    const Touch touch{mover, obstacle, false, *overlap, static_cast<int>(panel)};
    const bool pressing = overlap->depth > 0;
    // Coming within the gap does not start a contact, it only keeps one from the last step alive.
    // The second test stops later strides from recording it again.
    if ((pressing || Holds(lastTouches, touch)) && !Holds(touches, touch))
        touches.push_back(touch);
    if (!pressing)
        return;

    RigidBody& body = *mover.body;
    RigidBody* other = obstacle.body;
    const Vec3 escape = overlap->normal * overlap->depth;
    // With masses 1 and 3 the mover takes 3/4 of the way out and the other body the remaining 1/4,
    // the opposite way. A collider without a body stays put, so the mover takes it all.
    const float share = other ? other->mass / (body.mass + other->mass) : 1;
    Shift(body, escape * share);
    StopAgainst(body, overlap->normal);
    if (!other)
        body.stopped += overlap->normal;
    if (other)
        Shift(*other, escape * (share - 1));
}

void Physics::FindTriggerTouches()
{
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        Collider& first = *colliders[i];
        // Starting after `i` tries each pair once and never a collider with itself.
        for (std::size_t j = i + 1; j < colliders.size(); ++j) {
            Collider& second = *colliders[j];
            if ((first.isTrigger || second.isTrigger) && CanMeet(first, second) &&
                FindOverlap(first.placed, second.placed))
                touches.push_back({first, second, true, {}});
        }
    }
}

// A collider that is switched off inside a trigger leaves it, like one that moves out.
void Physics::Report()
{
    // Exits go out before this step's entries. A pair with an empty handle is passed over, as
    // there is no longer anyone to name.
    for (const Touch& last : lastTouches)
        if (last.isTrigger && last.first && last.second && !Holds(touches, last))
            TellTrigger(*last.first, *last.second, &Component::TriggerExit);

    for (const Touch& touch : touches) {
        const Collider& first = *touch.first;
        const Collider& second = *touch.second;
        const bool isNew = !Holds(lastTouches, touch);
        if (touch.isTrigger) {
            TellTrigger(first, second, isNew ? &Component::TriggerEnter : &Component::TriggerStay);
        } else if (isNew) {
            // The normal leads the first collider out of the second, so the second is told its
            // reverse. A solid contact that lasts is not reported again.
            TellCollision(first, first.body, {second.GetObject(), touch.overlap.point, touch.overlap.normal});
            TellCollision(second, second.body, {first.GetObject(), touch.overlap.point, -touch.overlap.normal});
        }
    }
}

} // namespace torvask
