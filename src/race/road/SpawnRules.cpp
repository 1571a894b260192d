/*
 * Turns the orders of a race into what may appear, how often and in which range of x. The
 * functions keep no state and draw no random numbers, so equal arguments give equal answers.
 */
#include "race/road/SpawnRules.h"

#include <algorithm>

namespace torvask {

SpawnPlan PlanSpawns(const RoadOrders& orders)
{
    if (orders.race == RaceType::Tutorial)
        return {.debris = true};
    const bool pickups = orders.racePointType != RacePointType::DriftRun;
    // An endless daily run gets traffic only if spawnTraffic asks for it; other endless races get
    // it regardless.
    const bool endlessTraffic = orders.race == RaceType::Endless && orders.racePointType != RacePointType::DailyRun;
    return {.credit = pickups,
            .blitz = pickups && orders.spawnBlitz && !orders.raceIsCompleted,
            .supplyDrop = pickups && orders.allowSupplyDrop,
            .traffic = orders.race != RaceType::Touge && (orders.spawnTraffic || endlessTraffic)};
}

Vec2 TrafficInterval(const RoadOrders& orders)
{
    if (orders.race == RaceType::Endless || orders.difficulty == Difficulty::Hard)
        return {4, 6};
    return orders.difficulty == Difficulty::Medium ? Vec2(4, 8) : Vec2(5, 10);
}

Vec2 PickupLane(CurvedDirection bend, float roadWidth)
{
    constexpr float middle = 2;
    // With a road width of 6, a left bend gives -6 to -2, and a straight gives -2 to 2.
    if (bend == CurvedDirection::None)
        return {-middle, middle};
    return bend == CurvedDirection::Left ? Vec2(-roadWidth, -middle) : Vec2(middle, roadWidth);
}

Vec2 DebrisLane(float carX, float roadWidth)
{
    constexpr float nearest = 2.5f; // beyond the car's reach, so that driving on misses it
    constexpr float farthest = 4.5f;
    constexpr float kerb = 0.5f;
    const float edge = roadWidth - kerb;
    // With a road width of 5 the edge is 4.5. A car at -1 gets 1.5 to 3.5; a car at 3 gets -1.5 to
    // 0.5. Near the limit both ends clamp to the edge and the range shrinks.
    if (carX <= 0)
        return {std::min(carX + nearest, edge), std::min(carX + farthest, edge)};
    return {std::max(carX - farthest, -edge), std::max(carX - nearest, -edge)};
}

float SupplyDropWindow(const RoadOrders& orders)
{
    using enum RaceType;
    return orders.race == FreeStyle || orders.race == Endless || orders.race == Downhill ? orders.raceDuration : 120;
}

bool SupplyDropComes(float dropChance, float bonus)
{
    // The comparison is strict, so a sum of 0.5 brings no drop.
    return dropChance + bonus > 0.5f;
}

} // namespace torvask
