/*
 * Builds a showroom from its model and, each frame it runs, drives a camera rig that other rooms
 * may share. `BuildGarageRoom` finds the model's marker objects and stores them with the rig;
 * `Frame` then applies the room's look, turns the turntable, and places the rig at an override
 * view or swaying about the pivot.
 */
#include "garage/lobby/GarageRoom.h"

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
    // The room starts hidden; the caller activates it.
    model.SetActive(false);
    // A rig that already served another room keeps its camera.
    if (!rig.Get<Camera>())
        AddRoomCamera(rig);
    auto& room = model.Add<GarageRoom>();
    room.look.environment = Environment::Named("garage");
    room.pivot = model.Require("pivot");
    room.viewpoint = model.Require("camera");
    // `Find`, not `Require`: a room may lack a turntable, and `Frame` tests for it.
    room.turntable = model.Find("turntable");
    room.rig = rig;
    return room;
}

std::vector<Handle<Object>> GarageRoom::Scenery() const
{
    std::vector<Handle<Object>> scenery;
    // Direct children only; the turntable counts as scenery.
    for (Object* child : GetObject().Children())
        if (child != pivot.Get() && child != viewpoint.Get())
            scenery.emplace_back(child);
    return scenery;
}

void GarageRoom::Frame()
{
    // The rig is shared by rooms: each holds it to its own look while it shows.
    Camera& camera = *rig->Get<Camera>();
    // Compared by name, so the environment is assigned only when it differs.
    if (!look.environment)
        camera.environment.reset();
    else if (!camera.environment || camera.environment->name != look.environment->name)
        camera.environment = look.environment;
    camera.clear = look.openSky ? CameraClear::Sky : CameraClear::SolidColor;
    camera.fog = look.openSky;
    camera.farClip = look.farClip;
    if (turntable)
        turntable->SetLocalRotation(
            glm::normalize(turntable->LocalRotation() * Euler(0, -turntableSpeed * Time::Delta(), 0)));
    if (viewOverride) {
        rig->SetPosition(viewOverride->Position());
        rig->SetRotation(viewOverride->Rotation());
        rig->Get<Camera>()->lensShift = Vec2(0);
        return;
    }
    // A quarter of the way through the period the sway is the full `swayDegrees`, and at half it
    // is back to 0.
    const Quat sway =
        Euler(0, settings->swayDegrees * static_cast<float>(std::sin(Time::Now() / settings->swayPeriod * 2 * pi)), 0);
    // It sways about the car.
    const Object& from = stageViewpoint ? *stageViewpoint : *viewpoint;
    const Vec3 car = pivot->Position();
    // Offset and rotation turn by the same sway, so the camera keeps its distance and the car its
    // place in the picture.
    rig->SetPosition(car + sway * (from.Position() - car));
    rig->SetRotation(sway * from.Rotation());
    rig->Get<Camera>()->lensShift = lensShift;
}

} // namespace torvask
