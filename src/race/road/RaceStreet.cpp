/*
 * Reads the scene files and builds the chosen street from them. BuildRaceStreet sets the
 * environment, puts up the walls, the run-up and the backdrop, and then creates one Road object
 * that carries the bend, traffic, pickup and road spawners. RaceMapData on that object gives the
 * rest of the race its handles to the bend and the road. LiveTraffic and LivePickups later find
 * the spawners' pools by name, so they need no reference to the street.
 */
#include "race/road/RaceStreet.h"

#include "engine/content/Content.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Environment.h"
#include "engine/render/Model.h"
#include "race/RaceLayers.h"
#include "race/road/CollectableSpawner.h"
#include "race/road/CurvedHandler.h"
#include "race/road/RaceMapData.h"
#include "race/road/RoadSpawner.h"
#include "race/road/RoadTemplates.h"
#include "race/road/RoadsideMotion.h"
#include "race/road/SpawnedItems.h"
#include "race/road/Traffic.h"
#include "race/road/TrafficSpawner.h"

namespace torvask {
namespace {

// Something far ahead that travels with the player. Its nodes either all spin or all scroll their texture.
struct Backdrop {
    std::string model;
    float distance = 100;
    std::optional<Vec3> spin;
    std::optional<Vec2> pan;
};

// One file from data/scenes. Name, environment and road must be given; the rest may be left out.
struct StreetScene {
    std::string name;
    std::string environment;
    RoadSettings road;
    BendSettings bend;
    std::optional<Backdrop> backdrop;
    bool isTutorial = false;
};

void Read(const ContentNode& node, Backdrop& backdrop)
{
    backdrop.model = node["model"].AsFile();
    node.Optional("distance", backdrop.distance);
    node.Optional("spin", backdrop.spin);
    node.Optional("pan", backdrop.pan);
}

void Read(const ContentNode& node, StreetScene& scene)
{
    node.Required("name", scene.name);
    node.Required("environment", scene.environment);
    node.Required("road", scene.road);
    node.Optional("bend", scene.bend);
    node.Optional("backdrop", scene.backdrop);
    node.Optional("isTutorial", scene.isTutorial);
}

// The files are read on the first call and kept for the life of the program, so later changes to
// them have no effect, and references to a scene stay valid.
const std::vector<StreetScene>& AllScenes()
{
    static const std::vector<StreetScene> scenes = [] {
        std::vector<StreetScene> loaded;
        for (const std::string& file : Content::List("data/scenes", ".json"))
            loaded.push_back(Content::Load<StreetScene>(file));
        return loaded;
    }();
    return scenes;
}

const StreetScene& SceneNamed(std::string_view name)
{
    const auto match = std::ranges::find(AllScenes(), name, &StreetScene::name);
    // An unknown name ends in an exception and not in a default street. BuildRaceStreet looks the
    // scene up before it creates anything, so nothing is left half built.
    if (match == AllScenes().end())
        throw ContentError("data/scenes: there is no race scene " + std::string(name));
    return *match;
}

// Far enough each way for a rival with any lead.
constexpr float boundsLength = 8000;
constexpr float boundsThickness = 10;
// It ends short of the pieces that are taken away behind, and beyond the fog ahead.
constexpr float detectorBehind = 55;
constexpr float detectorAhead = 340;
constexpr int runUpPieces = 4;

// The tag also serves as the object's name. Tag and layer do different work: RivalCollisionCheck
// tells what it hit by the tag, while the sensor rays select by layer.
Object& AddBound(Object& rig, std::string_view tag, int layer, BoxShape box, bool isTrigger = false)
{
    Object& bound = rig.CreateChild(std::string(tag));
    bound.tag = tag;
    bound.layer = layer;
    bound.Add<Collider>(box, isTrigger);
    return bound;
}

// Side is -1 or 1. Moving the centre out by half the thickness puts the inner face exactly at the
// road's edge: with a half width of 8 the wall reaches from 8 to 18.
BoxShape Wall(float side)
{
    return {{boundsThickness, 20, boundsLength}, {side * (roadHalfWidth + boundsThickness / 2), 0, 0}};
}

void BuildBounds()
{
    Object& rig = Object::Create("Borders");
    rig.Add<BorderBoundManager>();
    // Centred half its thickness down, the slab has its top at height 0, where the cars drive.
    AddBound(rig, "Ground", RaceLayer::ground, {{60, boundsThickness, boundsLength}, {0, -boundsThickness / 2, 0}});
    // Every panel slows a car that rides the barrier, or that would be the fastest line.
    constexpr float panelLength = 3;
    AddBound(rig, RaceTag::borderLeft, RaceLayer::border, Wall(-1)).Get<Collider>()->panelLength = panelLength;
    AddBound(rig, RaceTag::borderRight, RaceLayer::border, Wall(1)).Get<Collider>()->panelLength = panelLength;
    // These stand in the same place as the two walls above, but on the layer that AISensor checks
    // for walls and with the tag that RivalCollisionCheck looks for.
    AddBound(rig, RaceTag::border, RaceLayer::rivalBorder, Wall(-1));
    AddBound(rig, RaceTag::border, RaceLayer::rivalBorder, Wall(1));

    // The box is 395 long and centred at 142.5, which makes it reach from -55 to 340.
    const BoxShape reach{{20, 20, detectorBehind + detectorAhead}, {0, 0, (detectorAhead - detectorBehind) / 2}};
    // Without this the body would fall, since a trigger does not rest on the ground.
    AddBound(rig, RaceTag::detector, RaceLayer::detector, reach, true).Add<RigidBody>().useGravity = false;
}

// The road begins at the start line; this is what the entrance camera sees behind it.
void BuildRunUp(const RoadSettings& road)
{
    // The chosen list must hold at least one piece, because the loop below divides by its size; a
    // road that is not of type Chunk also needs a first theme.
    const auto& pieces = road.roadSpawnerType == RoadSpawnerType::Chunk ? road.chunks : road.themes.front().pieces;
    // The pieces repeat when there are too few: three of them give 0, 1, 2, 0. The index starts at
    // 0 but the distance at one length, so a length of 50 places them at -50, -100, -150 and -200,
    // clear of the start line.
    for (int index = 0; index < runUpPieces; ++index)
        SpawnModel(pieces[index % pieces.size()]).SetPosition({0, 0, -road.lenght * static_cast<float>(index + 1)});
}

void BuildBackdrop(const Backdrop& backdrop)
{
    Object& object = SpawnModel(backdrop.model);
    object.SetPosition({0, 0, backdrop.distance});
    object.Add<BackgroundHandler>().distance = backdrop.distance;
    // Spin and pan go on the model's direct children, so the root keeps its rotation and is left
    // to BackgroundHandler.
    for (Object* node : object.Children()) {
        if (backdrop.spin)
            node->Add<ObjectRotator>(*backdrop.spin);
        if (backdrop.pan)
            node->Add<TexturePanner>(*backdrop.pan, 1.0f);
    }
}

void AddCollectables(Object& road, bool isTutorial, SupplyDropType dropType)
{
    CollectableSpawner& spawner = road.Add<CollectableSpawner>();
    spawner.isTutorial = isTutorial;
    spawner.spawnPickable = !isTutorial;
    using enum SpawnedType;
    // The comparison holds for Debris in a tutorial and for the other three kinds elsewhere. The
    // remaining templates stay empty, and CollectableSpawner makes no pool entry for them. Its
    // Start reads the templates once, so they have to be filled in before that.
    for (const SpawnedType type : {Credit, Blitz, SupplyDrop, Debris})
        if ((type == Debris) == isTutorial)
            spawner.templates.at(static_cast<int>(type)) = PickupTemplate(type, dropType);
}

// Collects the positions of a pool's spawned objects that pass the test. T has to sit on the
// spawned object itself, because the result of Get is used without a check.
template <class T, class IsLive>
std::vector<Vec3> LivePositions(std::string_view poolName, IsLive isLive)
{
    std::vector<Vec3> positions;
    // No pool of that name exists when no street has been started, and the result is then empty.
    if (const ObjectPool* pool = ObjectPool::Find(poolName))
        for (const Handle<Object>& object : pool->SpawnedObjects())
            if (isLive(*object->Get<T>()))
                positions.push_back(object->Position());
    return positions;
}

} // namespace

std::vector<std::string> RaceSceneNames()
{
    std::vector<std::string> names;
    for (const StreetScene& scene : AllScenes())
        names.push_back(scene.name);
    return names;
}

RaceMapData& BuildRaceStreet(std::string_view name)
{
    const StreetScene& scene = SceneNamed(name);
    // The orders are taken once, so the bends, the pickups and the road all work from the same
    // race type, difficulty and drop.
    const RoadOrders orders = RoadContext::SelectedRace();
    const Assembly assembly;

    Environment::Active() = Environment::Named(scene.environment);
    SetUpRaceLayers();
    BuildBounds();
    BuildRunUp(scene.road);
    if (scene.backdrop)
        BuildBackdrop(*scene.backdrop);

    Object& road = Object::Create("Road");
    RaceMapData& mapData = road.Add<RaceMapData>();
    mapData.curvedHandler =
        &road.Add<CurvedHandler>(scene.bend, scene.road.roadSpawnerType, orders.race, orders.difficulty);
    // A tutorial passes an empty list, which leaves the spawner no car to put on the road.
    road.Add<TrafficSpawner>(scene.isTutorial ? std::vector<ObjectPool::Factory>() : TrafficTemplates());
    AddCollectables(road, scene.isTutorial, orders.dropType);
    mapData.roadSpawner = &road.Add<RoadSpawner>(scene.road, orders, BuildRoadPiece);
    return mapData;
}

std::vector<Vec3> LiveTraffic()
{
    // Cars that are still in the pool's list but no longer present are left out.
    return LivePositions<Traffic>(TrafficSpawner::poolName, [](const Traffic& car) { return car.IsPresent(); });
}

std::vector<Vec3> LivePickups()
{
    return LivePositions<SpawnedItems>(CollectableSpawner::poolName,
                                       [](const SpawnedItems& item) { return !item.IsCollected(); });
}

} // namespace torvask
