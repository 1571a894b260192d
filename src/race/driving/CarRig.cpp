#include "race/driving/CarRig.h"

#include "engine/content/Content.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "race/RaceContext.h"
#include "race/road/RaceStreet.h"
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

void Read(const ContentNode& node, PoseLook& look)
{
    node.Required("atRest", look.atRest);
    node.Required("atTop", look.atTop);
    node.Required("wallGap", look.wallGap);
}

float YawWithinWalls(float wanted, float x, float pivotAhead, Vec3 size, float gap)
{
    const float room = roadHalfWidth - gap;
    const Vec2 half(size.x / 2, size.z / 2);
    // Turning right takes the front right corner toward the right wall and the rear left one toward the left.
    const auto fits = [&](float degrees) {
        const float turn = glm::radians(std::abs(degrees));
        const float side = degrees < 0 ? -1.0f : 1.0f;
        const float nose = half.x * std::cos(turn) + (half.y - pivotAhead) * std::sin(turn);
        const float tail = half.x * std::cos(turn) + (half.y + pivotAhead) * std::sin(turn);
        return x + side * nose <= room && x + side * nose >= -room && x - side * tail >= -room &&
               x - side * tail <= room;
    };
    if (fits(wanted))
        return wanted;
    float inside = 0;
    float outside = wanted;
    for (int halving = 0; halving < 12; ++halving) {
        const float middle = (inside + outside) / 2;
        (fits(middle) ? inside : outside) = middle;
    }
    return inside;
}

void ShownPose::Show(float speedShare)
{
    Object& chassis = GetObject();
    const Object& pivot = *chassis.Parent();
    const float poseYaw = DeltaAngle(0, EulerAngles(pivot.LocalRotation()).y);
    const float share = look.atRest + (look.atTop - look.atRest) * std::clamp(speedShare, 0.0f, 1.0f);
    shownYaw = YawWithinWalls(poseYaw * share, pivot.Position().x, pivotAhead, size, look.wallGap);
    const Quat back = Euler(0, shownYaw - poseYaw, 0);
    chassis.SetLocalRotation(back);
    chassis.SetLocalPosition(back * Vec3(0, 0, -pivotAhead));
}

void RaiseWingAtSpeed(ActiveAeroManager* aero, float speed, float topSpeed)
{
    if (aero && RaceIsOn())
        aero->ToggleHydraulicRearActiveAero(speed > 0.25f * topSpeed);
}

} // namespace torvask
