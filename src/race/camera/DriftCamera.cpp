/*
 * Steers the lens from the car's rotation and holds the settings of the picture. Step eases the
 * turn and the slide within limits, and leaves the lens where it is when there is no target or the
 * dynamic camera is off. The field of view is a sum of two parts that are set separately.
 */
#include "race/camera/DriftCamera.h"

#include "data/User.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "race/RaceContext.h"
#include "race/camera/TargetPointContainer.h"
#include "race/driving/CarRig.h"

namespace torvask {

void DriftCamera::Created()
{
    defaultX = GetObject().LocalRotation().x;
}

void DriftCamera::Step()
{
    const Object* target = CameraTarget(targetPlayer);
    if (!target || !PlayerRecord().dynamicCam)
        return;
    Object& lens = GetObject();
    const float heading = target->Rotation().y;
    // For a level car `heading` is the sine of half the yaw, 0.17 for 20 degrees. Next to a w of 1
    // it counts as a tangent, so a limit of 0.3 allows about 33 degrees.
    EaseRotation(lens, QuatXYZW(defaultX, std::clamp(heading, -maxRotate, maxRotate), 0, 1), smoothRotate);
    const Vec3 slide(std::clamp(-heading, -rotateRange, rotateRange), 0, 0);
    lens.SetLocalPosition(Lerp(lens.LocalPosition(), slide, Time::Delta() * smoothRotate));
}

float DriftCamera::FieldOfView() const
{
    return chosenFov;
}

void DriftCamera::SetFieldOfView(float degrees)
{
    chosenFov = degrees;
    // Both setters write the sum, so neither loses the other's part: 75 chosen and 5 for speed
    // give 80.
    cam->fieldOfView = chosenFov + speedWidening;
}

void DriftCamera::WidenForSpeed(float degrees)
{
    speedWidening = degrees;
    cam->fieldOfView = chosenFov + speedWidening;
}

void DriftCamera::ToggleGlitch(bool value)
{
    cam->post.chromaticAberration = value;
    cam->post.glitchAmount = 3;
}

void DriftCamera::ToggleMotionBlur(bool value)
{
    cam->post.blur = value;
    cam->post.blurAmount = value ? 0.4f : 0;
}

void DriftCamera::ToggleBloom(bool value)
{
    PlayerRecord().useBloom = value;
    cam->post.bloom = value;
}

void DriftCamera::ToggleUseSkybox(bool value)
{
    cam->clear = value ? CameraClear::Sky : CameraClear::SolidColor;
    cam->fog = value;
}

} // namespace torvask
