// All that the street asks of the rest of the race, and all that it tells it.
#pragma once

#include "data/CareerData.h"
#include "data/Enums.h"
#include "race/road/RoadBend.h"

namespace torvask {

class Object;

enum class SpawnedType { Credit, Blitz, SupplyDrop, Debris };

namespace RoadContext {

RoadOrders SelectedRace();
/// Null until the car has been spawned.
const Object* PlayerCar();
float PlayerTopSpeed();
void ApplyLuckyCharm();
/// What the lucky charm adds to the chance of a supply drop, 0 to 1.
float BonusLootChance();
bool LessonWantsDebris();

void AnnounceBend(RaceDirection direction);
/// Books a pickup with the player and shows it on the HUD.
void Collect(SpawnedType type, int value, SupplyDropType dropType);

} // namespace RoadContext
} // namespace torvask
