/*
 * Turns the game's answer to "road" into a RoadView and picks the x to drive on by comparing
 * costs. Look fills the view; ChooseLine prices evenly spaced lines across the road and keeps the
 * cheapest, with LineCost summing the pulls on a line and PassingCost pricing each car. Nothing is
 * kept between calls, so the caller hands back the line it chose last.
 */
#include "bot/RoadView.h"

#include "client/GameClient.h"

#include <algorithm>
#include <cmath>

namespace torvask {
namespace {

constexpr float carLength = 4.5f;
constexpr float wallMargin = 2.5f; // room for the tail to swing
constexpr float passingGap = 3.5f; // between the middles of two cars
constexpr float planningSeconds = 5;

SeenCar ReadCar(const Json& car)
{
    return {{car["x"], car["z"]}, car["vx"], car["speed"], car["yaw"]};
}

std::vector<Spot> ReadSpots(const Json& list)
{
    std::vector<Spot> spots;
    for (const Json& spot : list)
        spots.push_back({spot["x"], spot["z"]});
    return spots;
}

// A positive `closingSpeed` means the player gains on what is ahead. A car 64.5 m ahead at 30 m/s
// is (64.5 - 4.5) / 30 = 2 seconds away.
float PassingCost(const SeenCar& player, const Spot& other, float closingSpeed, float line)
{
    const float ahead = other.z - player.z;
    const float seconds = std::max(std::abs(ahead) - carLength, 0.0f) / std::max(std::abs(closingSpeed), 0.5f);
    const bool closing = ahead * closingSpeed > 0;
    // A car that is not being closed on still counts while it is practically alongside.
    if (seconds > (closing ? planningSeconds : 0.1f))
        return 0;
    const float gap = std::abs(line - other.x);
    const bool crossesItsPath = (line - other.x) * (player.x - other.x) < 0;
    // Changing sides gets dearer as the car nears: from 3 m to its side it costs 36 / 4.1, about
    // 9, at two seconds, but 360 when level with it.
    const float crossing = crossesItsPath ? 12 * std::abs(player.x - other.x) / (seconds * seconds + 0.1f) : 0;
    // Cheapest at exactly `passingGap`: each metre closer costs 30, each metre wider only 1.5,
    // which draws the bot into close passes.
    return crossing + (gap < passingGap ? 30 * (passingGap - gap) : 1.5f * (gap - passingGap));
}

float LineCost(const RoadView& road, float line, float lastLine)
{
    const SeenCar& player = road.player;
    float cost = 0.6f * std::abs(line) + 0.3f * std::abs(line - lastLine);
    for (const Spot& car : road.traffic)
        cost += PassingCost(player, car, player.speed, line);
    // Traffic carries no speed in the view and is priced as if it stood still; the rival's own
    // speed is taken off.
    if (road.rival)
        cost += 0.4f * PassingCost(player, *road.rival, player.speed - road.rival->speed, line);
    if (const auto pickup = NextAhead(road, road.pickups);
        pickup && pickup->z - player.z < player.speed * planningSeconds)
        cost += 1.4f * std::abs(line - pickup->x);
    return cost;
}

} // namespace

RoadView RoadView::Look(GameClient& game)
{
    const Json road = game.Ask("road");
    return {.player = ReadCar(road["player"]),
            .rival = road["rival"].is_null() ? std::nullopt : std::optional(ReadCar(road["rival"])),
            .traffic = ReadSpots(road["traffic"]),
            .pickups = ReadSpots(road["pickups"]),
            .bend = road["bend"],
            .halfWidth = road["halfWidth"],
            .score = road["score"],
            .multiplier = road["multiplier"],
            .health = road["health"]};
}

float ChooseLine(const RoadView& road, float lastLine)
{
    constexpr int linesEachSide = 12;
    float best = 0;
    float leastCost = LineCost(road, best, lastLine);
    for (int i = -linesEachSide; i <= linesEachSide; ++i) {
        // With a half width of 8.5 the lines run from -6 to 6 in steps of 0.5.
        const float line = (road.halfWidth - wallMargin) * static_cast<float>(i) / linesEachSide;
        // Only a strictly lower cost wins, so a tie stays with the middle, which was priced first.
        if (const float cost = LineCost(road, line, lastLine); cost < leastCost) {
            leastCost = cost;
            best = line;
        }
    }
    return best;
}

std::optional<Spot> NextAhead(const RoadView& road, const std::vector<Spot>& spots)
{
    std::optional<Spot> nearest;
    for (const Spot& spot : spots)
        if (spot.z > road.player.z && (!nearest || spot.z < nearest->z))
            nearest = spot;
    return nearest;
}

} // namespace torvask
