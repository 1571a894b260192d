/*
 * Turns touches into movement of a camera pivot while the game is not playing. Frame handles one
 * finger: a pan gesture turns the pivot, which coasts on after release, and a drag shifts it or
 * sets a `target`. LateFrame handles the pinch and eases the pivot to that target. Enabled must
 * run first, as it takes the current pose as the origin for both.
 */
#include "race/camera/CameraController.h"

#include "data/HarluneUtil.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/ui/Ui.h"
#include "race/RaceContext.h"

namespace torvask {
namespace {

constexpr float rotationDampening = 0.8f;
constexpr float steepestPitch = 60;
constexpr float narrowestView = 60;
constexpr float widestView = 120;
constexpr float layoutUnitsPerStep = 40; // of a drag, for one `rotateSpeed` of turn

} // namespace

void CameraController::Enabled()
{
    originalRotation = GetObject().LocalRotation();
    target = GetObject().LocalPosition();
    turned = rotationVelocity = {};
}

void CameraController::Frame()
{
    const TouchPoint* finger = Input::Touches().empty() ? nullptr : &Input::Touches().front();
    if (!inited || GameIsPlaying() || (finger && ui::Ui::Owns(finger->id)))
        return;
    FollowPanGesture();
    // Coasting after release: each frame turns by the velocity and keeps 0.8 of it, so 1.2 degrees
    // is followed by 0.96 and 0.77, about 6 in total.
    Turn(rotationVelocity);
    rotationVelocity *= rotationDampening;
    if (finger)
        Drag(Vec2(-finger->delta.x, finger->delta.y) / Input::ScreenSize());
}

void CameraController::FollowPanGesture()
{
    const PanGesture::State gesture = pan.Update();
    if (state != PhotoModeState::RotatingX && state != PhotoModeState::RotatingY)
        return;
    if (gesture == PanGesture::State::Moving) {
        // A drag of 80 units across is 2 steps, or 10 degrees about the up axis at a `rotateSpeed`
        // of 5. `lockX` stops the pitch, which follows the vertical movement.
        const Vec2 steps = pan.Delta() / layoutUnitsPerStep;
        lastTurn = Vec2(lockX ? 0 : -steps.y, lockY ? 0 : steps.x) * rotateSpeed;
        rotationVelocity = {};
        Turn(lastTurn);
    } else if (gesture == PanGesture::State::Ended) {
        // A last turn of 2 degrees in a frame of 1/60 s leaves 2 * 60 * 0.01 = 1.2 degrees a
        // frame.
        rotationVelocity = lastTurn / Time::RealDelta() * 0.01f;
    }
}

void CameraController::Turn(Vec2 degrees)
{
    turned.x = HarluneUtil::ClampAngle(turned.x + degrees.x, -steepestPitch, steepestPitch);
    turned.y = HarluneUtil::ClampAngle(turned.y + degrees.y, -360, 360);
    GetObject().SetLocalRotation(originalRotation * AngleAxis(turned.y, Axis::up) * AngleAxis(turned.x, -Axis::right));
}

// `delta` is in screens, against the finger's movement, with y up.
void CameraController::Drag(Vec2 delta)
{
    Object& pivot = GetObject();
    if (state == PhotoModeState::Panning) {
        const Vec3 flatForward = pivot.Forward() * Vec3(1, 1, 0);
        pivot.SetPosition(pivot.Position() + flatForward * delta.y + pivot.Rotation() * Vec3(delta * panSpeed, 0));
        // Keeps the target at the pivot, so that leaving the panning mode does not pull it back.
        target = pivot.LocalPosition();
    } else if (state == PhotoModeState::Moving) {
        target = pivot.LocalPosition();
        target.z = std::clamp(target.z + delta.y * moveSpeed, minZ, maxZ);
    }
}

void CameraController::LateFrame()
{
    if (state == PhotoModeState::Zooming)
        PinchZoom();
    if (state != PhotoModeState::Panning)
        GetObject().SetLocalPosition(Lerp(GetObject().LocalPosition(), target, Time::RealDelta() * smoothTime));
}

void CameraController::PinchZoom()
{
    if (Input::TouchCount() != 2) {
        // Forgets the last distance, so the first frame of a new pinch changes nothing instead of
        // jumping.
        lastDist.reset();
        return;
    }
    const float dist = glm::distance(Input::Touches()[0].position, Input::Touches()[1].position);
    const float touchDist = lastDist.value_or(dist) - dist;
    lastDist = dist;
    cam->fieldOfView = std::clamp(cam->fieldOfView - touchDist * 0.1f, narrowestView, widestView);
}

} // namespace torvask
