#include "race/driving/CarRig.h"

#include "cars/ActiveAeroManager.h"
#include "engine/content/Content.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "engine/scene/ObjectPool.h"
#include "race/RaceContext.h"
#include "race/road/RaceStreet.h"
#include "race/road/Traffic.h"
#include "race/road/TrafficSpawner.h"

#include <algorithm>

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

namespace {

/// Turned by `degrees` of yaw, as a child of an unturned parent would be: a right turn takes the nose toward +x.
Vec2 Turned(Vec2 local, float degrees)
{
    const float turn = glm::radians(degrees);
    return {local.x * std::cos(turn) + local.y * std::sin(turn), -local.x * std::sin(turn) + local.y * std::cos(turn)};
}

/// Half the box's extent along the unit `axis`.
float Reach(const Footprint& box, Vec2 axis)
{
    return box.half.x * std::abs(glm::dot(Turned({1, 0}, box.yaw), axis)) +
           box.half.y * std::abs(glm::dot(Turned({0, 1}, box.yaw), axis));
}

bool WithinWalls(const Footprint& box, float gap)
{
    return std::abs(box.middle.x) + Reach(box, {1, 0}) <= roadHalfWidth - gap;
}

std::vector<ShownPose*> shownPoses;

} // namespace

bool Meet(const Footprint& first, const Footprint& second, float gap)
{
    const Vec2 apart = second.middle - first.middle;
    for (const Footprint* box : {&first, &second})
        for (const Vec2& side : {Vec2(1, 0), Vec2(0, 1)}) {
            const Vec2 axis = Turned(side, box->yaw);
            if (std::abs(glm::dot(apart, axis)) >= Reach(first, axis) + Reach(second, axis) + gap)
                return false;
        }
    return true;
}

Footprint SwungFootprint(float yaw, Vec2 pivot, float pivotAhead, Vec3 size)
{
    return {.middle = pivot + Turned({0, -pivotAhead}, yaw), .half = Vec2(size.x, size.z) / 2.0f, .yaw = yaw};
}

float YawClearOf(float wanted, Vec2 pivot, float pivotAhead, Vec3 size, float gap, std::span<const Footprint> others)
{
    const auto fits = [&](float yaw) {
        const Footprint body = SwungFootprint(yaw, pivot, pivotAhead, size);
        return WithinWalls(body, gap) &&
               std::ranges::none_of(others, [&](const Footprint& other) { return Meet(body, other, gap); });
    };
    float inside = 0;
    float outside = wanted;
    if (others.empty()) {
        // The walls alone take more room the wider the yaw.
        if (fits(wanted))
            return wanted;
    } else {
        // A car can lie in the swing's way and not at its end: the yaw opens in small steps, and stops at the first.
        constexpr float stepDegrees = 2;
        const int steps = std::max(1, static_cast<int>(std::ceil(std::abs(wanted) / stepDegrees)));
        for (int step = 1; step <= steps; ++step) {
            const float yaw = wanted * static_cast<float>(step) / static_cast<float>(steps);
            if (!fits(yaw)) {
                outside = yaw;
                break;
            }
            if (step == steps)
                return wanted;
            inside = yaw;
        }
    }
    for (int halving = 0; halving < 12; ++halving) {
        const float middle = (inside + outside) / 2;
        (fits(middle) ? inside : outside) = middle;
    }
    return inside;
}

void ShownPose::Enabled()
{
    shownPoses.push_back(this);
    // More cars than can be about at once: all the traffic that the road has room for, and the other racers.
    around.reserve(32);
}

void ShownPose::Disabled()
{
    std::erase(shownPoses, this);
    shown = false;
}

void ShownPose::FindCarsAround(Vec2 pivot)
{
    around.clear();
    // The physics moves the car after this, by about as far as it went in the last step: the others are kept that much
    // farther off. A jump (a car put back on the road) is no stride.
    const float stride = shown ? glm::length(pivot - lastPivot) : 0;
    const float margin = stride < 1 ? stride : 0;
    const auto grown = [&](Footprint other) {
        other.half += Vec2(margin);
        return other;
    };
    // Whatever lies farther along the road than both cars' lengths cannot be reached by a swing.
    const float reach = size.z + pivotAhead + 6;
    // One that the straight body already touches is a collision, which no pose can undo.
    const Footprint straight = SwungFootprint(0, pivot, pivotAhead, size);
    const auto near = [&](const Footprint& other) {
        return std::abs(other.middle.y - pivot.y) < reach && !Meet(straight, other, 0);
    };
    if (const ObjectPool* pool = ObjectPool::Find(TrafficSpawner::poolName))
        for (const Handle<Object>& car : pool->SpawnedObjects()) {
            if (std::abs(car->Position().z - pivot.y) >= reach)
                continue;
            const Traffic* traffic = car->Get<Traffic>();
            const Collider* collider = car->Get<Collider>();
            const BoxShape* box = collider ? std::get_if<BoxShape>(&collider->shape) : nullptr;
            if (!traffic || !traffic->IsPresent() || !box)
                continue;
            const Footprint other{.middle = {car->Position().x, car->Position().z},
                                  .half = Vec2(box->size.x, box->size.z) / 2.0f,
                                  .yaw = EulerAngles(car->Rotation()).y};
            if (near(other))
                around.push_back(grown(other));
        }
    for (const ShownPose* pose : shownPoses)
        if (pose != this && pose->shown && near(pose->footprint))
            around.push_back(grown(pose->footprint));
}

void ShownPose::Show(float speedShare, float swerve)
{
    Object& chassis = GetObject();
    const Object& pivot = *chassis.Parent();
    const Vec2 at(pivot.Position().x, pivot.Position().z);
    const float poseYaw = DeltaAngle(0, EulerAngles(pivot.LocalRotation()).y);
    const float share = look.atRest + (look.atTop - look.atRest) * std::clamp(speedShare, 0.0f, 1.0f);
    FindCarsAround(at);
    shownYaw = YawClearOf(poseYaw * share, at, pivotAhead, size, look.wallGap, around);
    const float drawnYaw =
        swerve == 0 ? shownYaw : YawClearOf(poseYaw * share + swerve, at, pivotAhead, size, look.wallGap, around);
    footprint = SwungFootprint(drawnYaw, at, pivotAhead, size);
    lastPivot = at;
    shown = true;
    const Quat back = Euler(0, shownYaw - poseYaw, 0);
    chassis.SetLocalRotation(back);
    chassis.SetLocalPosition(back * Vec3(0, 0, -pivotAhead));
    if (swerving) {
        const Quat turn = Euler(0, drawnYaw - shownYaw, 0);
        const Vec3 pivotPoint(0, 0, pivotAhead);
        swerving->SetLocalRotation(turn);
        swerving->SetLocalPosition(pivotPoint - turn * pivotPoint);
    }
}

void RaiseWingAtSpeed(ActiveAeroManager* aero, float speed, float topSpeed)
{
    if (aero && RaceIsOn())
        aero->ToggleHydraulicRearActiveAero(speed > 0.25f * topSpeed);
}

} // namespace torvask
