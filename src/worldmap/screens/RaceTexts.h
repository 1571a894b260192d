// What the race panel says about a race.
#pragma once

#include "data/CareerData.h"

#include <array>
#include <string>

namespace torvask {

// The goal, the time where there is one, and the box: the road's supply drop, or else the winner's `loot`.
std::string RaceDetails(const RacePointData& race, Unit unit, LootBoxType loot);
std::string RaceRewards(const RacePointData& race);
// For three, two and one star.
std::array<std::string, 3> StarRequirement(const RacePointData& race, RaceBossType bossRule);

} // namespace torvask
