#include "race/road/Traffic.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Drawable.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "race/RaceLayers.h"

namespace torvask {
namespace {

constexpr float secondsToSettle = 2.5f;
constexpr float speed = 1;

void LetRivalHitTraffic(bool value)
{
    Physics::SetLayersCollide(RaceLayer::traffic, RaceLayer::rival, value);
}

} // namespace

void Traffic::DisableCollision()
{
    Routines::After(0.05f, [this] { SetPresent(false); }, {.owner = this});
}

void Traffic::DisableCollisionTemprorary()
{
    LetRivalHitTraffic(false);
    // The pool owns the timer: this car may be taken back before the second is over.
    Routines::After(1, [] { LetRivalHitTraffic(true); }, {.owner = GetObject().Parent()});
}

void Traffic::Spawned()
{
    rb = GetObject().Get<RigidBody>();
    SetSettled(false);
    SetPresent(true);
    Routines::After(secondsToSettle, [this] { SetSettled(true); }, {.owner = this});
}

void Traffic::Despawned()
{
    Routines::KillOwnedBy(*this);
    spawned = false;
}

void Traffic::Step()
{
    if (!spawned)
        return;
    // Nothing but a shove gives it a velocity, and it must not coast on that.
    rb->velocity = {};
    rb->Move(GetObject().Forward() * (speed * Time::Delta()));
}

void Traffic::SetSettled(bool value)
{
    spawned = value;
    rb->useGravity = !value;
    rb->freezeHeight = value;
    rb->velocity = {};
}

void Traffic::SetPresent(bool value)
{
    present = value;
    const auto toggle = [value](Component& component) { component.SetEnabled(value); };
    GetObject().ForEachInTree<Drawable>(toggle);
    GetObject().ForEachInTree<Collider>(toggle);
}

} // namespace torvask
