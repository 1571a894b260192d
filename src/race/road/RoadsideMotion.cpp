/*
 * Each component here drives its own object from an engine hook, and they share no state. The ones
 * that follow the player's car ask RoadContext for it on each call and do nothing while there is
 * none. Distances are taken along z, the way the road runs, so x and y stay as they were placed.
 */
#include "race/road/RoadsideMotion.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ObjectPool.h"
#include "engine/tween/Tween.h"
#include "hub/GameManager.h"
#include "race/road/RoadContext.h"

namespace torvask {
namespace {

// Behind the player's car, and so well behind the chase camera.
constexpr float passedDistance = 30;
constexpr float secondsToAppear = 0.6f;

} // namespace

void BorderBoundManager::Step()
{
    const Object* player = RoadContext::PlayerCar();
    if (!player)
        return;
    const Vec3 own = GetObject().LocalPosition();
    GetObject().SetLocalPosition({own.x, own.y, player->LocalPosition().z});
}

void BackgroundHandler::Frame()
{
    const Object* player = RoadContext::PlayerCar();
    if (!player || GameManager::instance->isGameOver)
        return;
    const Vec3 own = GetObject().Position();
    // The step is capped at the car's top speed times the frame time, so a jump of the car is made
    // up over several frames. At a top speed of 50 and a frame of 0.02 s, the backdrop moves 1
    // unit at most.
    const Vec3 target(own.x, own.y, player->Position().z + distance);
    GetObject().SetPosition(MoveTowards(own, target, RoadContext::PlayerTopSpeed() * Time::Delta()));
}

void ScaleBasedDistance::LateFrame()
{
    const Camera* camera = Camera::Main();
    if (!camera)
        return;
    const Object& eye = camera->GetObject();
    // Perspective shrinks things by their depth along the view axis, not by their straight
    // distance, hence the dot product.
    const float depth = std::abs(glm::dot(GetObject().Position() - eye.Position(), eye.Forward()));
    // With a field of view of 60 degrees and a depth of 20, the view is about 23.1 high. A size of
    // 100 on a screen height of 1000 then gives a scale of 2.31.
    const float viewHeight = 2 * depth * std::tan(camera->fieldOfView * degToRad / 2);
    GetObject().SetLocalScale(Vec3(std::clamp(viewHeight * sizeOnScreen / camera->ScreenSize().y, 1.0f, 5.0f)));
}

void ObjectRotator::Start()
{
    angles = EulerAngles(GetObject().LocalRotation());
}

void ObjectRotator::Frame()
{
    // glm::mod rounds down, so a negative turn also wraps into 0 to 360: 1 - 3 becomes 358.
    angles = glm::mod(angles + rot * Time::RealDelta(), 360.0f);
    GetObject().SetLocalRotation(Euler(angles));
}

void TexturePanner::Start()
{
    renderer = GetObject().Get<MeshRenderer>();
}

void TexturePanner::LateFrame()
{
    // Whole turns of the texture are dropped, or its coordinates would lose their precision over the hours.
    renderer->OwnMaterial().offset = glm::fract(glm::dvec2(direction * scrollSpeed) * Time::Now());
}

void ObjectSpawned::Frame()
{
    Object& self = GetObject();
    self.SetPosition(self.Position() + self.Forward() * (speed * Time::Delta()));
}

void AppearGradually::Spawned()
{
    // Zero is set at once, since the tween waits out its delay first and a reused object may still
    // have its full scale.
    GetObject().SetLocalScale(Vec3(0));
    Tweens::Scale(GetObject(), Vec3(1), secondsToAppear).SetDelay(delay);
}

void ReturnWhenPassed::LateFrame()
{
    const Object* player = RoadContext::PlayerCar();
    if (player && GetObject().Position().z < player->Position().z - passedDistance)
        GetObject().GetInParents<ObjectPool>()->Despawn(GetObject());
}

} // namespace torvask
