/*
 * Moves a camera object each frame in one of two ways. The shake adds a random offset to a
 * remembered rest position, while the follower eases its height, heading and distance toward a
 * target and then looks at it.
 */
#include "race/camera/PlainCameras.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Object.h"

namespace torvask {
namespace {

float SmoothDampAngle(float from, float to, float& velocity, float smoothTime)
{
    // Aims at the nearest equivalent of `to`: from 350 to 10 degrees the goal becomes 370, so the
    // camera turns 20 degrees on and not 340 back.
    return SmoothDamp(from, from + DeltaAngle(from, to), velocity, smoothTime, Time::Delta());
}

} // namespace

void ShakeCamera::Enabled()
{
    originalPos = GetObject().LocalPosition();
}

void ShakeCamera::Frame()
{
    const Vec3 shake = shakeDuration > 0 ? Random::InsideUnitSphere() * shakeAmount : Vec3(0);
    // The offset is added to the rest position and not to the last shaken one, so shakes never add
    // up and the object returns exactly once the time is used up.
    GetObject().SetLocalPosition(originalPos + shake);
    shakeDuration = std::max(shakeDuration - Time::Delta() * decreaseFactor, 0.0f);
}

void SmoothFollowCamera::LateFrame()
{
    if (!target || Time::Delta() == 0)
        return;
    Object& camera = GetObject();
    const DrawnPose followed = target->Drawn();
    const Vec3 at(followed.position);
    const RigidBody* body = car ? car->Get<RigidBody>() : nullptr;
    const float speed = body ? glm::length(body->velocity) : 0;

    const float heading = SmoothDampAngle(EulerAngles(camera.Rotation()).y, EulerAngles(followed.rotation).y,
                                          headingVelocity, rotationSnapTime);
    const float level = Lerp(camera.Position().y, at.y + height, heightDamping * Time::Delta());
    usedDistance =
        SmoothDampAngle(usedDistance, distance + speed * distanceMultiplier, distanceVelocity, distanceSnapTime);
    // Only the height lags in position; x and z start from the target's own, then the eased
    // distance is laid off behind the eased heading.
    camera.SetPosition(Vec3(at.x, level, at.z) + Euler(0, heading, 0) * Vec3(0, 0, -usedDistance));
    camera.LookAt(at + Axis::up * lookAtHeight);
}

} // namespace torvask
