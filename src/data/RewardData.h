// The result of a won race, as the race hands it to the results screen.
#pragma once

#include "data/Enums.h"
#include "data/TimeSpan.h"

namespace torvask {

struct RewardData {
    RaceType raceType = RaceType::Duel;
    double distance = 0; // metres, one decimal
    int driftPoint = 0;
    int avoidCrash = 0; // near misses
    int drafting = 0;
    int credit = 0;
    int blitz = 0;
    int creditCollect = 0; // picked up on the road
    int blitzCollect = 0;
    TimeSpan stopwatch;
    bool gainDrop = false;
    SupplyDropType dropType = SupplyDropType::Common;
    int star = 0;
};

/// The skills' whole percentages of a won race's experience.
struct ExpSkills {
    int always = 0;
    int withNearMiss = 0;
    int withDrafting = 0;
};

/// What the race point, or the daily runner, offers for a win.
struct RaceTerms {
    int credit = 0;
    int blitz = 0;
    int exp = 0;
    bool wonBefore = false;
    bool vip = false;
};

} // namespace torvask
