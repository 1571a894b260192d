/*
 * Builds the start screen's stage and drives its car along a street that bends left and right in
 * turn. BuildStartCruise assembles street, bend, car and camera; Enabled rewinds the clock, and
 * each Advance moves the stage and calls Pose. Pose works out bend, car and camera from that one
 * clock. Either Step or Frame advances it, as realTime chooses.
 */
#include "shell/home/StartCruise.h"

#include "engine/content/Content.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Trail.h"
#include "engine/render/WorldBend.h"
#include "engine/scene/Object.h"
#include "shell/home/RunnerManager.h"

namespace torvask {

namespace {

/// The fields are explained in the file.
struct CruiseSettings {
    std::vector<std::string> chunks;
    float period = 0, bend = 0, bendStrength = 0, driftAngle = 0, sway = 0, roll = 0;
    float fieldOfView = 0, bloom = 0, cameraSwing = 0, cameraRoll = 0;
    Vec3 rearTyre, eye, gaze;
};

void Read(const ContentNode& node, CruiseSettings& settings)
{
    for (const ContentNode& chunk : node["chunks"].Items())
        settings.chunks.push_back(chunk.AsFile());
    node.Required("period", settings.period);
    node.Required("bend", settings.bend);
    node.Required("bendStrength", settings.bendStrength);
    node.Required("driftAngle", settings.driftAngle);
    node.Required("sway", settings.sway);
    node.Required("roll", settings.roll);
    node.Required("fieldOfView", settings.fieldOfView);
    node.Required("cameraSwing", settings.cameraSwing);
    node.Required("cameraRoll", settings.cameraRoll);
    node.Required("rearTyre", settings.rearTyre);
    node.Required("bloom", settings.bloom);
    node.Required("eye", settings.eye);
    node.Required("gaze", settings.gaze);
}

const Tuning<CruiseSettings> settings("data/shell/start_cruise.json");

/// 1 in a left-hand bend and -1 in a right-hand one; the greater `snap`, the quicker the change.
float Cornering(float seconds, float snap)
{
    // The cosine gives the swing and tanh flattens its peaks: at 0 seconds, a snap of 1.6 gives
    // about 0.92 and one of 7 almost 1.
    return std::tanh(snap * std::cos(seconds / settings->period * 2 * pi));
}

ParticleSystem& AddTyreEffects(Object& car, float side)
{
    Object& contact = car.CreateChild("RearTyre");
    contact.SetLocalPosition(settings->rearTyre * Vec3(side, 1, 1));
    contact.Add<Trail>("rear_skid").emitting = true;
    Object& smoke = contact.CreateChild("Smoke");
    smoke.SetLocalPosition(Axis::up * 0.2f);
    return smoke.Add<ParticleSystem>("start_smoke");
}

} // namespace

StartCruise& BuildStartCruise(Object* parent)
{
    Object& stage = Object::Create("StartStage", parent);
    stage.CreateChild("Street").Add<RunnerManager>().chunks = settings->chunks;
    stage.Add<WorldBend>().strength = settings->bendStrength;

    // Created looks up the runner and the bend, so both are added before this.
    auto& cruise = stage.Add<StartCruise>();
    cruise.car = stage.CreateChild("Car");
    cruise.pivot = cruise.car->CreateChild("Pivot");
    for (const float side : {-1.0f, 1.0f})
        cruise.tyreSmoke.emplace_back(AddTyreEffects(*cruise.car, side));
    cruise.camera = stage.CreateChild("StartCamera");
    auto& camera = cruise.camera->Add<Camera>();
    camera.fieldOfView = settings->fieldOfView;
    camera.post.bloom = true;
    camera.post.bloomIntensity = settings->bloom;
    return cruise;
}

void StartCruise::Created()
{
    runner = GetObject().GetInChildren<RunnerManager>();
    bend = GetObject().Get<WorldBend>();
}

void StartCruise::Enabled()
{
    // An eighth of a period before the middle of the left-hand bend, where corner starts at about
    // 0.81.
    seconds = -settings->period / 8;
    GetObject().SetLocalPosition({});
    Pose();
    for (ParticleSystem* smoke : tyreSmoke)
        smoke->Play();
}

void StartCruise::Step()
{
    if (!realTime)
        Advance(Time::Delta());
}

void StartCruise::Frame()
{
    if (realTime)
        Advance(Time::RealDelta());
}

void StartCruise::Advance(float delta)
{
    seconds += delta;
    // The street's pieces move back at the same speed, so they stand still while car and camera
    // drive on. That holds only while the runner goes by the same clock as this.
    GetObject().SetLocalPosition(GetObject().LocalPosition() + Axis::forward * (runner->speed * delta));
    Pose();
}

void StartCruise::Pose()
{
    // The car's drift leads the street by 0.2 seconds and snaps over; its sway and the camera
    // trail by half a second.
    const float corner = Cornering(seconds, 1.6f);
    const float drift = Cornering(seconds + 0.2f, 7) * (1 + 0.06f * std::sin(seconds * 2.3f));
    const float lagging = Cornering(seconds - 0.5f, 2);
    bend->horizontal = settings->bend * corner;
    car->SetLocalPosition({settings->sway * lagging, 0, 0});
    car->SetLocalRotation(Euler(0, -settings->driftAngle * drift, -settings->roll * drift));

    // Seen from the car, the camera swings the other way: with a sway of 1, a cameraSwing of 3 and
    // lagging at 1, the car is at x 1 and the eye at -2 plus its own offset.
    const Vec3 eye = car->LocalPosition() + settings->eye + Axis::right * (-settings->cameraSwing * lagging);
    camera->SetLocalPosition(eye);
    // The roll is multiplied in last, so it tilts the view about the line of sight and leaves the
    // aim alone.
    camera->SetLocalRotation(LookRotation(car->LocalPosition() + settings->gaze - eye) *
                             Euler(0, 0, settings->cameraRoll * lagging));
}

} // namespace torvask
