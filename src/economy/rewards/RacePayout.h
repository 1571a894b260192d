// What a won race is worth. Every percentage drops its remainder.
#pragma once

#include "data/RewardData.h"

namespace torvask {

/// The skills' whole percentages.
struct ExpSkills {
    int always = 0;
    int withNearMiss = 0;
    int withDrafting = 0;
};

int RaceCreditPayout(const RaceTerms& terms, const RewardData& race);
int RaceBlitzPayout(const RaceTerms& terms, const RewardData& race);
/// The point's experience, as much again as a bonus, and the skills' share of both.
int RaceExpPayout(const RaceTerms& terms, const RewardData& race, const ExpSkills& skills);

} // namespace torvask
