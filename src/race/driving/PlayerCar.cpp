/*
 * Builds the player's car as a tree of objects from the tuning file, the catalogue id and the
 * player's record. The root carries the rigid body and the main components; below it a pivot holds
 * the chassis, and the chassis holds the body that is drawn. The parts are wired together through
 * the PlayerHandler's fields, so the order of building matters: the body's look has to exist
 * before the sensors that are sized by it. The finished car is then published in the race hub.
 */
#include "race/driving/PlayerCar.h"

#include "data/Catalogue.h"
#include "data/User.h"
#include "engine/content/Content.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Object.h"
#include "hub/PlayerCarContainer.h"
#include "race/RaceContext.h"
#include "race/RaceLayers.h"
#include "race/audio/CarAudio.h"
#include "race/camera/TargetPointContainer.h"
#include "race/driving/CarEffects.h"
#include "race/driving/CarEngine.h"
#include "race/driving/CarRig.h"
#include "race/driving/CarSensors.h"
#include "race/driving/ControllerInput.h"
#include "race/driving/PlayerHandler.h"
#include "race/flow/PlayerHealth.h"
#include "race/rival/LidarSensor.h"
#include "race/scoring/ComboSensor.h"
#include "race/scoring/HitboxSpark.h"
#include "race/scoring/PlayerScoreSystem.h"

namespace torvask {
namespace {

// Lifts the sensors off the road, for the corners as well as the ground and border rays.
constexpr float sensorHeight = 0.6f;
constexpr float effectLag = 0.125f;

struct PlayerCarSetup {
    ControllerSetup controller;
    float mass = 1;
    float pivotAhead = 0;
    float borderRay = 0;
    PoseLook poseLook;
    Vec3 nearMissVolume;
    Vec3 hitboxSize;
    Vec3 staticCam;
    Vec3 dynamicCam;
};

void Read(const ContentNode& node, PlayerCarSetup& setup)
{
    node.Required("controller", setup.controller);
    node.Required("mass", setup.mass);
    node.Required("pivotAhead", setup.pivotAhead);
    node.Required("borderRay", setup.borderRay);
    node.Required("poseShown", setup.poseLook);
    node.Required("nearMissVolume", setup.nearMissVolume);
    node.Required("hitboxSize", setup.hitboxSize);
    node.Required("staticCam", setup.staticCam);
    node.Required("dynamicCam", setup.dynamicCam);
}

const Tuning<PlayerCarSetup> setup("data/race/player_car.json");

// Returns the chassis: it swings with the pivot, stands where the model does, and does not roll.
Object& AddBody(Object& root, PlayerHandler& car)
{
    // The chassis goes back by as much as the pivot goes forward, so without yaw it stands at the
    // root: 1.5 ahead and 1.5 back make 0. A yaw of the pivot then swings the car about a point
    // ahead of its middle.
    car.pivot = AddPoint(root, "Pivot", {0, 0, setup->pivotAhead});
    Object& chassis = AddPoint(*car.pivot, "Chassis", {0, 0, -setup->pivotAhead});
    car.carBody = chassis.CreateChild("Body");
    // Without a record the car keeps the indices it already has.
    if (const CarAttributes* record = PlayerRecord().cars.Find(car.carId)) {
        car.visualIndex = record->visualStageIndex;
        car.liveryIndex = record->liveryIndexPos;
    }
    const CarAudio audio = AddCarAudio(root, car.carId);
    car.carSFX = audio.carSFX;
    car.engineSound = audio.engineSound;

    // Built before the effects, the shown pose and the hull, which take their parts or their size
    // from it.
    const RaceCarLook look = AddRaceCarLook(*car.carBody, car.carId, car.visualIndex, car.liveryIndex, false);
    car.effects = root.Add<CarEffects>(look, car.carSFX, effectLag);
    // Must get the same pivotAhead that placed the chassis, or the pose would be worked out about
    // another point than the one it swings on.
    car.shownPose = chassis.Add<ShownPose>(setup->poseLook, setup->pivotAhead, look.size);
    car.kitManager = look.kitManager;
    car.light = look.light;
    car.lightBlinker = look.lightBlinker;
    // On the chassis and not the body, so the hull turns with the shown pose but never rolls.
    AddHull(chassis, look.size, RaceLayer::player, RaceTag::player);
    return chassis;
}

void AddComboSensors(Object& root, Object& chassis, PlayerHandler& car)
{
    const RaceCarLook& look = car.effects->look;
    // Side and end are -1 or 1. For a model 2 wide and 4.5 long, the front left corner is at
    // (-0.8, 0.6, 1.8), a little inside the bodywork.
    const auto corner = [&look](float side, float end) {
        return Vec3(side * look.size.x * 0.4f, sensorHeight, end * look.size.z * 0.4f);
    };
    // The near miss volume hangs on the root and does not swing in a drift; the four corner points
    // are on the chassis and do.
    Object& volume = AddTrigger(root, "ComboSensor", RaceLayer::comboSensor, {setup->nearMissVolume, Axis::up});
    car.comboSensor = volume.Add<ComboSensor>(ComboSensor::Corners{
        AddPoint(chassis, "SensorFL", corner(-1, 1)), AddPoint(chassis, "SensorFR", corner(1, 1)),
        AddPoint(chassis, "SensorRL", corner(-1, -1)), AddPoint(chassis, "SensorRR", corner(1, -1))});
    // Both hitboxes sit at the rear corners, each with the outward direction and the spark of its
    // own side.
    AddTrigger(chassis, "LeftHitbox", RaceLayer::hitbox, {setup->hitboxSize, corner(-1, -1)})
        .Add<HitboxSpark>(-Axis::right, look.sparkLeft);
    AddTrigger(chassis, "RightHitbox", RaceLayer::hitbox, {setup->hitboxSize, corner(1, -1)})
        .Add<HitboxSpark>(Axis::right, look.sparkRight);
}

void AddRoadSensors(Object& root, PlayerHandler& car)
{
    const Vec3 above(0, sensorHeight, 0);
    // Pitched by 90 degrees so that its forward axis, along which CheckGround casts, points down
    // at the road.
    car.groundDetector = AddPoint(root, "GroundDetector", above, {90, 0, 0}).Add<CheckGround>();
    AddPoint(root, "BorderDetector", above).Add<CollideHitDetector>(setup->borderRay);
    car.lidar = root.CreateChild("Lidar").Add<LidarSensor>(car.effects->look.size);
    // A tiny box that marks where the root is, whatever the size or pose of the body.
    AddTrigger(root, "CarPos", RaceLayer::position, {Vec3(0.1f), Axis::up}).tag = RaceTag::carPos;
}

} // namespace

PlayerHandler& SpawnPlayerCar(std::string_view carId, Vec3 position)
{
    const Assembly assembly;
    Object& root = Object::Create(std::string(carId));
    root.tag = RaceTag::player;
    root.SetPosition(position);
    root.Add<RigidBody>().mass = setup->mass;

    // The controller comes first, so that the car acts on a touch in the frame it arrives.
    auto& controller = root.CreateChild("Controller").Add<ControllerInput>(setup->controller);
    auto& car = root.Add<PlayerHandler>();
    car.carId = carId;
    // Looks the car up by carId, so the id has to be set first.
    car.InitStat();
    car.controller = controller;
    car.skill = Hub().skill;
    car.carEngine = root.Add<CarEngine>();
    car.scoreSystem = root.Add<PlayerScoreSystem>();
    car.playerHealth = root.Add<PlayerHealth>();
    // AddBody runs as an argument, so car.effects is already filled when the sensors read the
    // model's size from it. AddRoadSensors needs it too.
    AddComboSensors(root, AddBody(root, car), car);
    AddRoadSensors(root, car);

    auto& cameraPoints = root.Add<TargetPointContainer>();
    cameraPoints.staticCam = AddPoint(root, "StaticCam", setup->staticCam);
    // Hangs on the pivot, so this camera point swings with a drift while the static one stays with
    // the root.
    cameraPoints.dynamicCam = AddPoint(*car.pivot, "DynamicCam", setup->dynamicCam);
    // Comes last, so that whoever finds the car through the hub gets one with its parts in place.
    Hub().playerHandler = car;
    return car;
}

std::vector<PlayerCarTemplate> PlayerCarTemplates()
{
    std::vector<PlayerCarTemplate> templates;
    // Each function keeps a reference to its catalogue entry, so the catalogue's list must stay in
    // place for as long as the templates are used.
    for (const CarObjStat& stat : Catalogue::Get().cars)
        templates.push_back({stat.carId, [&stat](Vec3 position) -> Object& {
                                 return SpawnPlayerCar(stat.carId, position).GetObject();
                             }});
    return templates;
}

} // namespace torvask
