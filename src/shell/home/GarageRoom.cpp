/*
 * Builds a garage from its model and places a camera rig in it each frame. BuildGarageRoom spawns
 * the model inactive and hands the room its parts; Frame then turns the turntable and sets the
 * rig, from viewOverride when there is one and from a swaying viewpoint otherwise.
 */
#include "shell/home/GarageRoom.h"

#include "engine/content/Content.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Model.h"
#include "engine/scene/Object.h"

#include <fmt/core.h>

namespace torvask {

namespace {

struct RoomCamera {
    float fieldOfView = 0;
    float swayDegrees = 0;
    float swayPeriod = 0;
};

void Read(const ContentNode& node, RoomCamera& camera)
{
    node.Required("fieldOfView", camera.fieldOfView);
    node.Required("swayDegrees", camera.swayDegrees);
    node.Required("swayPeriod", camera.swayPeriod);
}

const Tuning<RoomCamera> settings("data/shell/garage_camera.json");

void AddRoomCamera(Object& rig)
{
    auto& camera = rig.Add<Camera>();
    camera.fieldOfView = settings->fieldOfView;
    camera.clear = CameraClear::SolidColor;
    camera.fog = camera.bends = false;
    camera.farClip = 60;
    camera.environment = Environment::Named("garage");
}

} // namespace

GarageRoom& BuildGarageRoom(std::string_view name, Object& rig)
{
    Object& model = SpawnModel(fmt::format("models/garage/{}.glb", name));
    model.SetActive(false);
    // A rig that already has a camera keeps it, so one rig can serve several rooms.
    if (!rig.Get<Camera>())
        AddRoomCamera(rig);
    auto& room = model.Add<GarageRoom>();
    room.pivot = model.Require("pivot");
    room.viewpoint = model.Require("camera");
    // Optional, unlike the two above: Frame tests it before use.
    room.turntable = model.Find("turntable");
    room.rig = rig;
    return room;
}

void GarageRoom::Frame()
{
    if (turntable)
        turntable->SetLocalRotation(
            glm::normalize(turntable->LocalRotation() * Euler(0, -turntableSpeed * Time::Delta(), 0)));
    if (viewOverride) {
        rig->SetPosition(viewOverride->Position());
        rig->SetRotation(viewOverride->Rotation());
        rig->Get<Camera>()->lensShift = Vec2(0);
        return;
    }
    // The same turn applied to position and rotation swings the camera around the origin. The
    // angle peaks at swayDegrees a quarter of swayPeriod in and is back at 0 by the half.
    const Quat sway =
        Euler(0, settings->swayDegrees * static_cast<float>(std::sin(Time::Now() / settings->swayPeriod * 2 * pi)), 0);
    rig->SetPosition(sway * viewpoint->Position());
    rig->SetRotation(sway * viewpoint->Rotation());
    rig->Get<Camera>()->lensShift = lensShift;
}

} // namespace torvask
