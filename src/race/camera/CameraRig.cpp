/*
 * Assembles the chase camera as a chain of nested objects: CameraRig follows the car, DriftWobble,
 * ImpactShake and NitroShake add their offsets, and RaceCamera at the end holds the lens. Since
 * each has its own local transform, the movements add up instead of overwriting one another. The
 * numbers come from a content file through `setup`. The drone is separate: a model that follows
 * the car and spins its rotors.
 */
#include "race/camera/CameraRig.h"

#include "engine/content/Content.h"
#include "engine/render/Camera.h"
#include "engine/render/Model.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "race/RaceContext.h"
#include "race/camera/CameraShakeHandler.h"
#include "race/camera/DriftCamera.h"
#include "race/camera/DriftFXManager.h"
#include "race/camera/FollowCamera.h"
#include "race/camera/SmoothFollowObject.h"
#include "race/camera/SpeedSense.h"
#include "race/driving/CarRig.h"

namespace torvask {
namespace {

// Read takes the numbers below from the file, so a new field needs a line there too, or it stays
// at its initial value.
struct CameraSetup {
    float fieldOfView = 0;
    SpeedSense::Setup speedSense;
    std::string speedStreaks;
    Vec3 streaksAhead;
    float pitch = 0;
    float followSpeed = 0;
    float heightOffset = 0;
    float distance = 0;
    Vec3 dollyPerDegree;
    float smoothRotate = 0;
    float rotateRange = 0;
    float maxRotate = 0;
    Vec2 wobbleRange;
    float wobbleSpeed = 0;
    std::string droneModel;
    Vec3 droneOffset;
    float droneSpeed = 0;
};

void Read(const ContentNode& node, CameraSetup& setup)
{
    node.Required("fieldOfView", setup.fieldOfView);
    const ContentNode sense = node["speed"];
    sense.Required("from", setup.speedSense.from);
    sense.Required("widening", setup.speedSense.degrees);
    sense.Required("response", setup.speedSense.response);
    sense.Required("streaks", setup.speedStreaks);
    sense.Required("streaksAhead", setup.streaksAhead);
    node.Required("pitch", setup.pitch);
    node.Required("followSpeed", setup.followSpeed);
    node.Required("heightOffset", setup.heightOffset);
    node.Required("distance", setup.distance);
    node.Required("dollyPerDegree", setup.dollyPerDegree);
    node.Required("smoothRotate", setup.smoothRotate);
    node.Required("rotateRange", setup.rotateRange);
    node.Required("maxRotate", setup.maxRotate);
    node.Required("wobbleRange", setup.wobbleRange);
    node.Required("wobbleSpeed", setup.wobbleSpeed);
    setup.droneModel = node["droneModel"].AsFile();
    node.Required("droneOffset", setup.droneOffset);
    node.Required("droneSpeed", setup.droneSpeed);
}

const Tuning<CameraSetup> setup("data/race/camera.json");

DriftCamera& AddLens(Object& parent)
{
    // The pitch goes in as the object is made, because DriftCamera::Created takes the rest value
    // of its rotation from there.
    Object& lens = AddPoint(parent, "RaceCamera", {}, {setup->pitch, 0, 0});
    auto& driftCam = lens.Add<DriftCamera>();
    // `cam` has to be set before SetFieldOfView, which writes through it.
    driftCam.cam = lens.Add<Camera>();
    driftCam.SetFieldOfView(setup->fieldOfView);
    driftCam.smoothRotate = setup->smoothRotate;
    driftCam.rotateRange = setup->rotateRange;
    driftCam.maxRotate = setup->maxRotate;
    Object& wind = AddPoint(lens, "SpeedStreaks", setup->streaksAhead);
    lens.Add<SpeedSense>(setup->speedSense, wind.Add<ParticleSystem>(setup->speedStreaks));
    return driftCam;
}

void SpinRotor(Object& rotor)
{
    constexpr float secondsATurn = 0.07f;
    // A whole turn ends where it began and the speed is constant, so the endless loop shows no
    // seam; 0.07 s a turn is about 14 turns a second.
    Tweens::Progress(rotor, secondsATurn, [&rotor](float turn) { rotor.SetLocalRotation(Euler(0, 360 * turn, 0)); })
        .SetEase(Ease::Linear)
        .SetLoops(-1);
}

} // namespace

CameraRig SpawnCameraRig()
{
    const Assembly assembly;
    Object& root = Object::Create("CameraRig");
    auto& follow = root.Add<FollowCamera>();
    follow.speed = setup->followSpeed;
    follow.heightOffset = setup->heightOffset;
    follow.distance = setup->distance;
    // The same value as the lens starts with, so the dolly begins at zero: with 60 here, a view
    // widened to 75 moves the rig by 15 times `dollyPerDegree`.
    follow.restingFov = setup->fieldOfView;
    follow.dollyPerDegree = setup->dollyPerDegree;

    auto& driftFX = root.CreateChild("DriftWobble").Add<DriftFXManager>();
    driftFX.rangeX = setup->wobbleRange.x;
    driftFX.rangeY = setup->wobbleRange.y;
    driftFX.movementSpeed = setup->wobbleSpeed;
    Hub().driftFX = driftFX;

    auto& camShake = root.Add<CameraShakeHandler>();
    camShake.pivot = driftFX.GetObject().CreateChild("ImpactShake");
    // Inside the impact's pivot, with the lens inside this, so that a jitter and an impact at the
    // same time both reach the view.
    camShake.nitroShake = camShake.pivot->CreateChild("NitroShake");
    return {AddLens(*camShake.nitroShake), camShake};
}

Object& SpawnDrone(Object& car)
{
    Object& drone = SpawnModel(setup->droneModel);
    auto& follow = drone.Add<SmoothFollowObject>();
    follow.target = car;
    follow.offset = setup->droneOffset;
    follow.lerpSpeed = setup->droneSpeed;
    // The drone's model must have parts with these four names.
    for (const char* rotor : {"rotor_0", "rotor_1", "rotor_2", "rotor_3"})
        SpinRotor(drone.Require(rotor));
    return drone;
}

} // namespace torvask
