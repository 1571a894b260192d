#include "race/driving/CarRig.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "race/RaceContext.h"
#include "race/visuals/ActiveAeroManager.h"

namespace torvask {

Object& AddPoint(Object& parent, std::string name, Vec3 position, Vec3 angles)
{
    Object& point = parent.CreateChild(std::move(name));
    point.SetLocalPosition(position);
    point.SetLocalRotation(Euler(angles));
    return point;
}

Object& AddTrigger(Object& parent, std::string name, int layer, const BoxShape& box)
{
    Object& trigger = AddPoint(parent, std::move(name), box.center);
    trigger.layer = layer;
    trigger.Add<Collider>(BoxShape{box.size}, true);
    return trigger;
}

Object& AddHull(Object& parent, Vec3 modelSize, int layer, std::string_view tag)
{
    // Tall, so that two cars that meet are always parted sideways and never one over the other.
    constexpr float height = 2;
    Object& hull = parent.CreateChild("Hull");
    hull.layer = layer;
    hull.tag = tag;
    hull.Add<Collider>(BoxShape{{modelSize.x * 0.82f, height, modelSize.z * 0.8f}, {0, height / 2, 0}});
    return hull;
}

bool RayHits(const Object& from, Vec3 direction, float length, int layer)
{
    return Physics::Raycast(from.Position(), direction, length, MaskOf(layer)).has_value();
}

void EaseRotation(Object& object, const Quat& target, float rate)
{
    object.SetLocalRotation(Lerp(object.LocalRotation(), target, Time::Delta() * rate));
}

void FreezeHeightOnceSettled(Component& car)
{
    Routines::After(3, [&car] { car.GetObject().Get<RigidBody>()->freezeHeight = true; }, {.owner = &car});
}

void RaiseWingAtSpeed(ActiveAeroManager* aero, float speed, float topSpeed)
{
    if (aero && RaceIsOn())
        aero->ToggleHydraulicRearActiveAero(speed > 0.25f * topSpeed);
}

} // namespace torvask
