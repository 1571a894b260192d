/*
 * Assembles road pieces, traffic cars and pickups from models, colliders and behaviour components.
 * Cars and pickups take their sizes, colours and models from two tuning lists; a road piece takes
 * its layout from the named nodes of its model. TrafficTemplates and PickupTemplate build nothing
 * themselves: they return factories that do so when called. Those factories refer to entries of
 * the tuning lists, which therefore have to stay in place as long as a factory is in use.
 */
#include "race/road/RoadTemplates.h"

#include "engine/content/Content.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Glow.h"
#include "engine/render/Model.h"
#include "engine/render/ParticleSystem.h"
#include "race/RaceLayers.h"
#include "race/road/RaceStreet.h"
#include "race/road/RoadsideLod.h"
#include "race/road/RoadsideMotion.h"
#include "race/road/SpawnedItems.h"
#include "race/road/Traffic.h"

namespace torvask {
namespace {

struct TrafficModel {
    std::string model;
    Vec3 size;
    std::vector<std::string> materials;
};

struct TrafficList {
    std::vector<TrafficModel> models;
};

struct PickupKind {
    std::string model;
    int value = 0;
    Color color;
};

struct PickupList {
    Vec3 triggerSize;
    float lookHeight = 0;
    float lookScale = 1;
    PickupKind credit;
    PickupKind blitz;
    PickupKind debris;
    std::vector<PickupKind> supplyDrops; // by SupplyDropType
};

void Read(const ContentNode& node, TrafficModel& car)
{
    car.model = node["model"].AsFile();
    node.Required("size", car.size);
    node.Required("materials", car.materials);
}

void Read(const ContentNode& node, TrafficList& list)
{
    node.Required("models", list.models);
}

void Read(const ContentNode& node, PickupKind& kind)
{
    kind.model = node["model"].AsFile();
    node.Optional("value", kind.value);
    node.Required("color", kind.color);
}

void Read(const ContentNode& node, PickupList& list)
{
    node.Required("triggerSize", list.triggerSize);
    node.Required("lookHeight", list.lookHeight);
    node.Required("lookScale", list.lookScale);
    node.Required("credit", list.credit);
    node.Required("blitz", list.blitz);
    node.Required("debris", list.debris);
    // KindOf uses the drop type as an index into this list, so the order of the names must match
    // the values of SupplyDropType.
    for (const char* rarity : {"common", "rare", "epic"})
        list.supplyDrops.push_back(node["supplyDrops"].Get<PickupKind>(rarity));
}

const Tuning<TrafficList> trafficList("data/traffic_models.json");
const Tuning<PickupList> pickupList("data/race/pickups.json");

constexpr float secondsToLand = 0.7f;
constexpr float trafficMass = 20;
constexpr Color tailLamp{1, 0.1f, 0.12f, 0.9f};

// Makes the roadside of a piece switchable by the player's detector. It works from the inside out,
// because each Fetch call gathers only the components that exist at that moment: first the meshes,
// then the LODManager, then the LODContainer.
void AddRoadsideSwitch(Object& piece)
{
    Object& roadside = piece.Require("roadside");
    const Bounds road = piece.Require("road").Get<MeshRenderer>()->mesh->parts.front().bounds;
    roadside.layer = RaceLayer::detector;
    // Doubling the extents gives the full size, and Axis::up adds a metre of height so that a flat
    // road still makes a box with volume: extents of (4, 0, 30) become (8, 1, 60).
    roadside.Add<Collider>(BoxShape{road.extents * 2.0f + Axis::up, road.centre}, true);
    roadside.Add<LODManager>().FetchMeshRenderer();
    piece.Add<LODContainer>().FetchLOD();
    piece.Add<RoadObjectHandler>().FetchLODContainer();
}

void AddEchoTriggers(const Object& piece)
{
    for (const char* name : {"Tunnel", "Exit"}) {
        // Both anchors are optional, and a piece without them gets no trigger. The anchor's name
        // becomes its tag, which tells the two kinds apart.
        if (Object* anchor = piece.Find(name)) {
            anchor->tag = name;
            anchor->layer = RaceLayer::pickup;
            anchor->Add<Collider>(BoxShape{{2 * roadHalfWidth, 8, 4}, {}}, true);
        }
    }
}

// Traffic must read from far away, where its own lamps are smaller than a pixel.
void AddTailGlows(Object& look, Vec3 size)
{
    for (const float side : {-1.0f, 1.0f}) {
        Object& lamp = look.CreateChild("TailGlow");
        // Places the lamps on the rear face, 0.22 in from each side: a car 2 wide and 4.4 long
        // gets them at x -0.78 and 0.78, z -2.2.
        lamp.SetLocalPosition({side * (size.x / 2 - 0.22f), 0.8f, -size.z / 2});
        lamp.Add<Glow>("glow", Vec2(1.5f), tailLamp).facing = -Axis::forward;
    }
}

void BuildTrafficCar(Object& car, const TrafficModel& model)
{
    Object& look = SpawnModel(model.model, &car);
    // The paint is drawn when the car is built, so each call of the factory can give the same
    // model another material.
    look.Require("body").Get<MeshRenderer>()->SetAllMaterials(Material::Named(Random::Pick(model.materials)));
    AddTailGlows(look, model.size);
    look.Add<AppearGradually>(secondsToLand);

    car.tag = RaceTag::traffic;
    car.layer = RaceLayer::traffic;
    car.Add<RigidBody>().mass = trafficMass;
    // The centre is raised by half the height, which puts the bottom of the box at the car's
    // origin: a height of 1.5 gives a centre at 0.75. Unlike the boxes of pickups and roadsides,
    // this one is not made a trigger.
    car.Add<Collider>(BoxShape{model.size, {0, model.size.y / 2, 0}});
    car.Add<Traffic>();
    car.Add<ReturnWhenPassed>();
}

ParticleSystem& AddParticles(Object& parent, const char* effect, Color tint)
{
    ParticleSystem& particles = parent.CreateChild(effect).Add<ParticleSystem>(effect);
    particles.tint = tint;
    return particles;
}

// Puts model, marker and beam under one "Mesh" object, so that the caller gets a single handle for
// the whole look apart from its particles.
Object& BuildPickupMesh(Object& look, const PickupKind& kind)
{
    Object& mesh = look.CreateChild("Mesh");
    Object& model = SpawnModel(kind.model, &mesh);
    // Scale and spin go on the model alone; the marker and the beam keep their own size and do not
    // turn with it.
    model.SetLocalScale(Vec3(pickupList->lookScale));
    model.Add<ObjectRotator>(Vec3(0, 150, 0));

    Object& marker = mesh.CreateChild("Marker");
    marker.Add<Glow>("glow", Vec2(1.4f), kind.color).lift = -1;
    marker.Add<ScaleBasedDistance>();

    // A column of light, which shows above the player's own car.
    Object& beam = mesh.CreateChild("Beam");
    beam.SetLocalPosition({0, 2.5f, 0});
    // Two glows share one centre: a wide, shorter one and a narrow, taller one that forms the core
    // of the column.
    for (const Vec2& size : {Vec2(3, 16), Vec2(0.8f, 22)})
        beam.Add<Glow>("glow", size, kind.color).lift = -1;
    return mesh;
}

void BuildPickup(Object& pickup, SpawnedType type, const PickupKind& kind)
{
    Object& look = pickup.CreateChild("Look");
    // Only the look is raised; the trigger box stays centred on the pickup's own origin, so
    // lookHeight does not change where the pickup can be touched.
    look.SetLocalPosition({0, pickupList->lookHeight, 0});
    look.Add<AppearGradually>(0.0f);

    pickup.layer = RaceLayer::pickup;
    pickup.Add<Collider>(BoxShape{pickupList->triggerSize, {}}, true);
    pickup.Add<ReturnWhenPassed>();
    SpawnedItems& item = pickup.Add<SpawnedItems>();
    item.type = type;
    item.value = kind.value;
    item.mesh = &BuildPickupMesh(look, kind);
    // The particles hang beside the mesh and not below it, so hiding the mesh object does not take
    // them along.
    item.orb = &AddParticles(look, "pickup_orb", kind.color);
    item.vfx = &AddParticles(look, "pickup_burst", kind.color);
}

const PickupKind& KindOf(SpawnedType type, SupplyDropType dropType)
{
    // None has no box of its own and is shown as the first entry, the common one. A value beyond
    // the list makes at() throw.
    if (type == SpawnedType::SupplyDrop)
        return pickupList->supplyDrops.at(dropType == SupplyDropType::None ? 0 : static_cast<int>(dropType));
    if (type == SpawnedType::Debris)
        return pickupList->debris;
    return type == SpawnedType::Credit ? pickupList->credit : pickupList->blitz;
}

} // namespace

void BuildRoadPiece(Object& piece, const std::string& model)
{
    // The children of the model's root are attached directly to the piece. This has to happen
    // first, since both calls below look up nodes by name.
    for (const ModelNode& node : Model::Load(model).root.children)
        SpawnNode(node, &piece);
    AddRoadsideSwitch(piece);
    AddEchoTriggers(piece);
}

std::vector<ObjectPool::Factory> TrafficTemplates()
{
    std::vector<ObjectPool::Factory> templates;
    for (const TrafficModel& model : trafficList->models)
        templates.emplace_back([&model](Object& car) { BuildTrafficCar(car, model); });
    return templates;
}

ObjectPool::Factory PickupTemplate(SpawnedType type, SupplyDropType dropType)
{
    // The kind is settled here, when the template is made; a factory keeps the same box for all
    // the pickups it builds.
    return [type, &kind = KindOf(type, dropType)](Object& pickup) { BuildPickup(pickup, type, kind); };
}

} // namespace torvask
