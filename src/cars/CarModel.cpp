/*
 * Builds a car as a root with a level ground object for shadow and lights and a body for wheels
 * and kits, then dresses it in a kit and livery. Dress can be called again later to change the
 * look without rebuilding.
 */
#include "cars/CarModel.h"

#include "cars/CarMotion.h"
#include "cars/KitBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"

namespace torvask {
namespace {

constexpr float decalHeight = 0.02f;

/// The neon that stands out most against the livery's main colour.
Color UnderglowOf(const LiveryArt& livery)
{
    // The list of neons must not be empty; of two equally distant ones, the first wins.
    return std::ranges::max(CarDressing::Get().underglows, {},
                            [&livery](const Color& neon) { return glm::distance(neon, livery.swatch.front()); });
}

MeshRenderer& AddDecal(Object& ground, const char* material, Vec2 size, float ahead = 0)
{
    Object& decal = ground.CreateChild(material);
    decal.SetLocalPosition({0, decalHeight, ahead});
    // The quad lies flat, so the second part of the size is its length along z.
    decal.SetLocalScale({size.x, 1, size.y});
    return decal.Add<MeshRenderer>(Mesh::GroundQuad(), material);
}

void AddGround(CarModel& car)
{
    const CarDressing& dressing = CarDressing::Get();
    const Vec2 footprint(car.data.size.x, car.data.size.z);
    Object& ground = car.GetObject().CreateChild("Ground");
    ground.Add<StayLevel>();
    car.ground = ground;
    AddDecal(ground, "contact_shadow", footprint + dressing.shadowMargin);
    car.underglow = AddDecal(ground, "underglow", footprint + dressing.underglowMargin);
    // Puts the pool's near edge half a wheelbase ahead of the origin: with a wheelbase of 2.6 and
    // a pool 6 long, its centre is at 4.3 and it reaches from 1.3 to 7.3.
    car.headlightPool = AddDecal(ground, "headlight_pool", dressing.headlightPoolSize,
                                 (car.data.wheelbase + dressing.headlightPoolSize.y) / 2);
    car.headlightPool->tint = dressing.headlightPool;
}

} // namespace

void CarModel::Dress(int kit, int livery)
{
    kitManager->CommenceVisual(data.id, kit, livery);
    // Asks which kit is really shown, after the change, as it may differ from the one requested.
    const std::vector<LiveryArt>& liveries = data.kits[kitManager->ShownKit()].liveries;
    underglow->tint = UnderglowOf(liveries[EntryOrFirst(liveries, livery)]);
}

void CarModel::SetWheelSpeed(float metresPerSecond)
{
    const float limit = CarDressing::Get().fastestWheelSpin;
    // At 20 m/s a wheel of radius 0.4 turns 50 radians, about 2865 degrees, a second before the
    // limit applies. The sign survives, so reversing spins it backwards.
    const float spin = std::clamp(metresPerSecond / data.wheelRadius * radToDeg, -limit, limit);
    for (WheelRotate* spinner : spinners)
        spinner->speed = spin / WheelRotate::unitSpin;
}

CarModel& BuildCar(Object& parent, std::string_view carId, int kit, int livery, CarDetail detail, CarKits kits)
{
    const Assembly assembly;
    const CarModelData& data = CarModelData::Of(carId);
    Object& root = parent.CreateChild(data.id);
    auto& car = root.Add<CarModel>(data);
    AddGround(car);

    Object& body = root.CreateChild("Body");
    body.CreateChild("Wheels").Add<StayLevel>();
    car.kitManager = body.Add<VisualKitManager>();
    car.lightBlinker = root.Add<LightBlinker>();
    car.lightBlinker->kitManager = car.kitManager;
    const std::size_t worn = EntryOrFirst(data.kits, kit);
    // Kits left unbuilt still take their turn through AddNoKit, in the order of data.kits, because
    // Dress uses the shown kit's number as an index into that list.
    for (std::size_t index = 0; index < data.kits.size(); ++index)
        if (kits == CarKits::Every || index == worn)
            AddKit(car, data.kits[index], detail);
        else
            AddNoKit(car);

    // Waits until the tree is complete, so that the kits' parts get the layer too.
    root.SetLayerOfTree(parent.layer);
    car.Dress(kit, livery);
    return car;
}

} // namespace torvask
