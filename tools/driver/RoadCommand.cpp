// What a driver sees of the race.
#include "driver/Driver.h"
#include "engine/scene/Object.h"
#include "race/RaceContext.h"
#include "race/driving/CarEngine.h"
#include "race/driving/PlayerHandler.h"
#include "race/flow/PlayerHealth.h"
#include "race/rival/RivalAI.h"
#include "race/rival/RivalCarEngine.h"
#include "race/road/RaceStreet.h"
#include "race/scoring/PlayerScoreSystem.h"

namespace torvask {
namespace {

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

} // namespace

Json Commands::Road(Driver&, const Json&)
{
    if (!GameManager::instance || !Hub().playerHandler)
        throw Refusal("no car is on the road");
    const PlayerHandler& player = *Hub().playerHandler;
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
        {"health", player.playerHealth->remainingHealth}};
}

} // namespace torvask
