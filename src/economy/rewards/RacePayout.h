// What a won race is worth. Every percentage drops its remainder.
#pragma once

#include "data/RewardData.h"

namespace torvask {

/// What the race point, or the daily runner, offers for a win.
struct RaceTerms {
    int credit = 0;
    int blitz = 0;
    int exp = 0;
    bool wonBefore = false;
    bool vip = false;
};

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
