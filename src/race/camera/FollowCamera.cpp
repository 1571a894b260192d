/*
 * Keeps the rig behind and above the car along the world's axes, without turning with it, and
 * shifts it as the lens's chosen view widens. The first step with a target jumps there; later ones
 * ease.
 */
#include "race/camera/FollowCamera.h"

#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "race/RaceContext.h"
#include "race/camera/DriftCamera.h"
#include "race/camera/TargetPointContainer.h"
#include "race/driving/PlayerHandler.h"

namespace torvask {

void FollowCamera::Step()
{
    const Object* target = CameraTarget(targetPlayer);
    if (!target)
        return;
    Object& rig = GetObject();
    const float widened = Hub().driftCam ? Hub().driftCam->FieldOfView() - restingFov : 0;
    const Vec3 wanted = target->Position() + Vec3(0, heightOffset, -distance) + dollyPerDegree * widened;
    if (!std::exchange(foundCar, true)) {
        // Runs once, at the first step with a target, so the acceleration is added a single time;
        // `playerHandler` must be set by then.
        speed += Hub().playerHandler->acceleration;
        rig.SetPosition(wanted);
        rig.Teleported();
    }
    // The placement above comes before this test, so the rig stands at the car even before play
    // begins.
    if (Hub().isGameOver || !GameIsPlaying())
        return;
    rig.SetPosition(Lerp(rig.Position(), wanted, Time::Delta() * speed));
    rig.SetLocalRotation(Quat());
}

void FollowCamera::Frame()
{
    if (Hub().debugMode && Input::KeyPressed("F3"))
        targetPlayer = !targetPlayer;
}

} // namespace torvask
