// What appears on the road in a race, where, and how often.
#pragma once

#include "engine/math/Math.h"
#include "race/road/RoadContext.h"

namespace torvask {

struct SpawnPlan {
    bool credit = false;
    bool blitz = false;
    bool supplyDrop = false;
    bool traffic = false;
    bool debris = false;

    bool operator==(const SpawnPlan&) const = default;
};

SpawnPlan PlanSpawns(const RoadOrders& orders);
/// The shortest and the longest wait for a car, in seconds.
Vec2 TrafficInterval(const RoadOrders& orders);
/// The range of x: in a bend, pickups lie on the side that the car is pushed to.
Vec2 PickupLane(CurvedDirection bend, float roadWidth);
/// Where the lesson lays its next piece of debris: out of the car's way, on the side with more road, so that each
/// piece asks for a turn of the wheel.
Vec2 DebrisLane(float carX, float roadWidth);
/// The far end of the wait for the supply drop, in seconds.
float SupplyDropWindow(const RoadOrders& orders);
/// Nothing is drawn: a race either always or never has its drop.
bool SupplyDropComes(float dropChance, float bonus);

} // namespace torvask
