/*
 * Moves the map camera by easing the framing on the screen, `shown`, toward the one asked for,
 * `wanted`. Touches, the wheel and GlideTo change only `wanted`, apart from the first glide, which
 * also fills `shown`. Follow then closes part of the gap and places the camera, called by Glide
 * while one runs and by LateFrame otherwise.
 */
#include "worldmap/view/CameraHandler.h"

#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/ui/Ui.h"
#include "hub/GameManager.h"
#include "worldmap/WorldMapHandler.h"
#include "worldmap/view/MapLook.h"
#include "worldmap/view/WorldMapView.h"

namespace torvask {
namespace {

constexpr Vec2 zoomBounds{60, 120};
constexpr Vec2 heightBounds{4500, 8000};
constexpr float heightPerDegree = 100;
// The first glide comes down from this far above its end.
constexpr float arrivalHeight = 2500;

const MapLook::Rig& Rig()
{
    return MapLook::Get().camera;
}

// From the point looked at to the camera.
Vec3 Offset(float height)
{
    // Depth grows in step with height, so the camera looks down at the same angle from any height.
    // That is why the constructor can set the rotation once, from Offset(1).
    return {0, height, Rig().offsetZ * height / Rig().offsetY};
}

} // namespace

CameraHandler::CameraHandler(Camera& mapCamera) : cam(mapCamera)
{
    mapCamera.environment = Environment::Named("worldmap");
    mapCamera.nearClip = 1000;
    mapCamera.farClip = mapCamera.environment->fogEnd;
    mapCamera.bends = false;
    mapCamera.GetObject().SetRotation(LookRotation(-Offset(1)));
}

void CameraHandler::GlideTo(Vec3 position, float extraHeight)
{
    wanted.focus = position;
    wanted.height = Rig().offsetY + extraHeight;
    if (!shown)
        shown = {position, wanted.height + arrivalHeight, wanted.fieldOfView};
    // Two glides at once would both call Follow and double the speed, so the old one ends first.
    Routines::Kill(glideTag);
    Routines::Start(Glide(), {.owner = this, .tag = glideTag});
}

Routine CameraHandler::Glide()
{
    for (float progress = 0; progress < 1; progress += Time::Delta() * Rig().progressSpeed) {
        Follow(Rig().smoothing);
        co_await NextFrame();
    }
}

void CameraHandler::LateFrame()
{
    const WorldMapHandler& map = *GameManager::instance->worldMap;
    if (map.TakesPress()) {
        HandleTouch();
        ZoomCamera(Input::Wheel(), Rig().zoomSpeedMouse);
    } else {
        // Forgetting the gap here keeps a pinch that resumes later from zooming by all that the
        // fingers moved meanwhile.
        lastFingerGap.reset();
    }
    // Glide calls Follow itself, so doing it here as well would move the camera twice in a frame.
    if (shown && !IsGliding())
        Follow(Rig().camSpeed);
    map.view->PlaceMarkers(*cam);
}

void CameraHandler::HandleTouch()
{
    const std::span<const TouchPoint> touches = Input::Touches();
    if (touches.size() == 1 && !ui::Ui::Owns(touches[0].id))
        PanCamera(touches[0].delta);
    if (touches.size() != 2) {
        lastFingerGap.reset();
        return;
    }
    const float gap = glm::distance(touches[0].position, touches[1].position);
    // On a pinch's first frame there is no earlier gap, so the change is 0 and the zoom does not
    // jump.
    ZoomCamera(gap - lastFingerGap.value_or(gap), Rig().zoomSpeedTouch);
    lastFingerGap = gap;
}

void CameraHandler::PanCamera(Vec2 screenDelta)
{
    const float distance = glm::length(Offset(wanted.height));
    const float unitsAcross = 2 * distance * std::tan(wanted.fieldOfView / 2 * degToRad) / layoutHeight;
    // The ground is seen aslant, so a step up the screen covers more of it than a step across.
    const Vec2 step = screenDelta * Vec2(-1, distance / wanted.height) * unitsAcross * Rig().panSpeed;
    const Vec2 focus = glm::clamp(Vec2(wanted.focus.x, wanted.focus.z) + step, Rig().boundsMin, Rig().boundsMax);
    wanted.focus = {focus.x, 0, focus.y};
}

void CameraHandler::ZoomCamera(float offset, float speed)
{
    // A step of 1 narrows the view by 1 degree and lowers the camera by 100. Each is clamped on
    // its own, so one can go on after the other has reached its bound.
    const float step = offset * speed;
    wanted.fieldOfView = std::clamp(wanted.fieldOfView - step, zoomBounds.x, zoomBounds.y);
    wanted.height = std::clamp(wanted.height - heightPerDegree * step, heightBounds.x, heightBounds.y);
}

void CameraHandler::Follow(float rate)
{
    // `shown` must hold a framing before this runs. At a rate of 5, a frame of 0.02 seconds closes
    // a tenth of the gap.
    const float share = Time::Delta() * rate;
    shown = {Lerp(shown->focus, wanted.focus, share), Lerp(shown->height, wanted.height, share),
             Lerp(shown->fieldOfView, wanted.fieldOfView, share)};
    cam->fieldOfView = shown->fieldOfView;
    cam->GetObject().SetPosition(MapLook::origin + shown->focus + Offset(shown->height));
}

} // namespace torvask
