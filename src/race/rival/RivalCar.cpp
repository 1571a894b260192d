/*
 * Assembles a rival under one root object. The rigid body, RivalAI and RivalCarEngine sit on the
 * root, the visible car hangs below it, and trigger boxes cover the road beside it and the
 * drafting zone. AddBody fills in the handles that RivalAI works through, so the component has to
 * be on the root before it runs. Mass, pivot and drafting box come from rival_car.json, while the
 * look and the sound follow the rival's template.
 */
#include "race/rival/RivalCar.h"

#include "engine/content/Content.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Object.h"
#include "race/RaceContext.h"
#include "race/RaceLayers.h"
#include "race/audio/CarAudio.h"
#include "race/driving/CarEffects.h"
#include "race/driving/CarRig.h"
#include "race/hud/RaceAvatarManager.h"
#include "race/rival/PositionTrigger.h"
#include "race/rival/RivalAI.h"
#include "race/rival/RivalCarEngine.h"
#include "race/rival/RivalSensors.h"

namespace torvask {
namespace {

constexpr float effectLag = 0.1f;

struct RivalCarSetup {
    float mass = 1;
    float pivotAhead = 0;
    PoseLook poseLook;
    BoxShape drafting;
};

void Read(const ContentNode& node, RivalCarSetup& setup)
{
    node.Required("mass", setup.mass);
    node.Required("pivotAhead", setup.pivotAhead);
    node.Required("poseShown", setup.poseLook);
    node.Required("draftingSize", setup.drafting.size);
    node.Required("draftingCenter", setup.drafting.center);
}

const Tuning<RivalCarSetup> setup("data/race/rival_car.json");

void AddBody(Object& root, RivalAI& ai)
{
    const RivalTemplate& rival = ai.profile;
    // The two offsets cancel out: with a pivotAhead of 2, Car stands at z 2 and Chassis at -2
    // within it, which is the root's origin again. Turning Car therefore swings the chassis about
    // a point ahead of the root without moving its rest position.
    ai.car = AddPoint(root, "Car", {0, 0, setup->pivotAhead});
    Object& chassis = AddPoint(*ai.car, "Chassis", {0, 0, -setup->pivotAhead});
    Object& body = chassis.CreateChild("Body");
    // The sound comes before the look because CarEffects is handed carSFX when it is added.
    const CarAudio audio = AddRivalAudio(root, rival.carId);
    ai.carSFX = audio.carSFX;
    ai.engineSound = audio.engineSound;

    const RaceCarLook look = AddRaceCarLook(body, rival.carId, rival.kit, rival.livery, true);
    ai.effects = root.Add<CarEffects>(look, ai.carSFX, effectLag);
    ai.shownPose = chassis.Add<ShownPose>(setup->poseLook, setup->pivotAhead, look.size);
    ai.shownPose->swerving = body;
    AddHull(chassis, look.size, RaceLayer::rival, RaceTag::rival);
    root.CreateChild("Sensor").Add<AISensor>(look.size);
}

void AddZones(Object& root)
{
    // Deeper than the cars can pass one another in a step.
    const Vec3 band(60, 10, 1.2f);
    // Half the depth as offset makes the two bands meet at the root: one covers z 0 to 1.2, the
    // other -1.2 to 0.
    const Vec3 ahead(0, 0, band.z / 2);
    AddTrigger(root, "PosGoesUp", RaceLayer::position, {band, ahead}).Add<PositionTrigger>(1);
    AddTrigger(root, "PosGoesDown", RaceLayer::position, {band, -ahead}).Add<PositionTrigger>(2);
    AddTrigger(root, "Drafting", RaceLayer::drafting, setup->drafting).tag = RaceTag::drafting;
}

} // namespace

RivalAI& SpawnRival(const RivalTemplate& rival, Vec3 position)
{
    const Assembly assembly;
    Object& root = Object::Create("Rival");
    root.tag = RaceTag::rival;
    root.SetPosition(position);
    root.Add<RigidBody>().mass = setup->mass;
    auto& ai = root.Add<RivalAI>(rival);
    ai.engine = root.Add<RivalCarEngine>();
    root.Add<RivalCollisionCheck>();
    AddBody(root, ai);
    AddZones(root);
    root.Add<RaceAvatarManager>();
    Hub().rivalCar = root;
    Hub().rivalHandler = ai;
    return ai;
}

} // namespace torvask
