/*
 * Builds the photo camera's rig and swaps it with the race camera. Spawn creates the rig once,
 * Reset places it at the car and has to run before first use, and ToggleCam makes the exchange.
 * While the rig is active, LateFrame holds the lens above the lowest height.
 */
#include "race/photo/PhotoCamera.h"

#include "cars/LightBlinker.h"
#include "engine/content/Content.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "race/RaceContext.h"
#include "race/camera/CameraController.h"
#include "race/camera/DriftCamera.h"
#include "race/driving/PlayerHandler.h"

namespace torvask {
namespace {

struct PhotoRig {
    float fieldOfView = 0;
    Vec3 pivot;
    Vec3 lens;
    float pitch = 0;
    float lowest = 0;
    float bloomIntensity = 0;
};

void Read(const ContentNode& node, PhotoRig& rig)
{
    node.Required("fieldOfView", rig.fieldOfView);
    node.Required("pivot", rig.pivot);
    node.Required("lens", rig.lens);
    node.Required("pitch", rig.pitch);
    node.Required("lowest", rig.lowest);
    node.Required("bloomIntensity", rig.bloomIntensity);
}

const Tuning<PhotoRig> rig("data/race/photo_camera.json");

} // namespace

PhotoCamera& PhotoCamera::Spawn()
{
    Object& pivot = Object::Create("PhotoRig").CreateChild("PhotoPivot");
    // Switched off before the camera is added, so the rig starts inactive.
    pivot.SetActive(false);
    auto& cam = pivot.CreateChild("PhotoCamera").Add<Camera>();
    cam.post.bloomIntensity = rig->bloomIntensity;
    // The pitch is set only here, whereas the field of view is set only in Reset.
    cam.GetObject().SetLocalRotation(Euler(rig->pitch, 0, 0));
    auto& controller = pivot.Add<CameraController>(cam);
    auto& photoCamera = pivot.Add<PhotoCamera>();
    photoCamera.cam = cam;
    photoCamera.camController = controller;
    return photoCamera;
}

void PhotoCamera::ToggleCam(bool on)
{
    GetObject().SetActive(on);
    Hub().driftCam->cam->SetEnabled(!on);
}

void PhotoCamera::Reset()
{
    ToggleCam(false);
    Object& pivot = GetObject();
    // The parent takes the world position and the pivot's own offset returns to zero, so repeated
    // resets do not add up.
    pivot.Parent()->SetPosition(Hub().playerHandler->GetObject().Position() + rig->pivot);
    pivot.SetLocalPosition({});
    pivot.SetLocalRotation(Quat());
    cam->fieldOfView = rig->fieldOfView;
}

// From under the road there is nothing to see.
void PhotoCamera::LateFrame()
{
    Object& lens = cam->GetObject();
    // Set afresh each frame, so that a lift from an earlier frame does not linger. With lowest at
    // 0.5, a lens at height 0.2 is raised to 0.5 and keeps its x and z.
    lens.SetLocalPosition(rig->lens);
    if (const Vec3 place = lens.Position(); place.y < rig->lowest)
        lens.SetPosition({place.x, rig->lowest, place.z});
}

void PhotoCamera::ToggleCamBloom(bool on)
{
    cam->post.bloom = on;
}

void PhotoCamera::ToggleCamGlitch(bool on)
{
    cam->post.chromaticAberration = on;
    cam->post.glitchAmount = on ? 3 : 0;
}

void PhotoCamera::ToggleCamBlur(bool on)
{
    cam->post.blur = on;
    cam->post.blurAmount = on ? 0.4f : 0;
}

void PhotoCamera::ToggleBlinkHeadlight(bool on)
{
    // A car without a blinker is skipped.
    if (LightBlinker* blinker = Hub().playerHandler->lightBlinker)
        blinker->Blink(on);
}

} // namespace torvask
