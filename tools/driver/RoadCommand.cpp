// What a driver sees of the race.
#include "cars/CarModel.h"
#include "cars/VisualKitManager.h"
#include "driver/Driver.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "race/RaceContext.h"
#include "race/driving/CarEngine.h"
#include "race/driving/PlayerHandler.h"
#include "race/flow/PlayerHealth.h"
#include "race/rival/RivalAI.h"
#include "race/rival/RivalCarEngine.h"
#include "race/road/RaceMapData.h"
#include "race/road/RaceStreet.h"
#include "race/road/RoadSpawner.h"
#include "race/scoring/PlayerScoreSystem.h"

namespace torvask {
namespace {

const PlayerHandler& Player()
{
    if (!GameManager::instance || !Hub().playerHandler)
        throw Refusal("no car is on the road");
    return *Hub().playerHandler;
}

Json DescribeCar(const Object& root, const Object& yawed, float vx, float speed)
{
    return {{"x", root.Position().x},
            {"z", root.Position().z},
            {"vx", vx},
            {"speed", speed},
            {"yaw", DeltaAngle(0, EulerAngles(yawed.Rotation()).y)}};
}

Json DescribePlaces(const std::vector<Vec3>& positions)
{
    Json places = Json::array();
    for (const Vec3& position : positions)
        places.push_back({{"x", position.x}, {"z", position.z}});
    return places;
}

Json ThemeName()
{
    constexpr std::array names{"Straight", "Tunnel", "Bridge", "Downtown"};
    const RaceMapData* map = Hub().mapData;
    return map && map->roadSpawner ? Json(names.at(static_cast<std::size_t>(map->roadSpawner->shownTheme()))) : Json();
}

} // namespace

Json Commands::Road(Driver&, const Json&)
{
    const PlayerHandler& player = Player();
    const RivalAI* rival = Hub().rivalHandler;
    return {
        {"player", DescribeCar(player.GetObject(), *player.pivot, player.carEngine->sideways, player.accel)},
        {"rival", rival ? DescribeCar(*Hub().rivalCar, *rival->car, rival->engine->movement.x, rival->accel) : Json()},
        {"traffic", DescribePlaces(LiveTraffic())},
        {"pickups", DescribePlaces(LivePickups())},
        {"bend", CurrentBend()},
        {"halfWidth", roadHalfWidth},
        {"score", player.scoreSystem->driftScore},
        {"multiplier", player.scoreSystem->driftMultiplier},
        {"health", player.playerHealth->remainingHealth},
        {"theme", ThemeName()}};
}

Json Commands::Car(Driver&, const Json&)
{
    const CarModel& car = *Player().GetObject().GetInChildren<CarModel>();
    const Object& body = car.kitManager->Shown().bodykit->Require("body");
    return {{"model", car.data.id},
            {"kit", car.kitManager->ShownKit()},
            {"paint", body.Get<MeshRenderer>()->materials.front()->name}};
}

} // namespace torvask
