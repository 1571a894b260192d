// What a won race is worth. Every percentage drops its remainder.
#pragma once

#include "data/RewardData.h"

namespace torvask {

int RaceCreditPayout(const RaceTerms& terms, const RewardData& race);
int RaceBlitzPayout(const RaceTerms& terms, const RewardData& race);
/// The point's experience, as much again as a bonus, and the skills' share of both.
int RaceExpPayout(const RaceTerms& terms, const RewardData& race, const ExpSkills& skills);

} // namespace torvask
