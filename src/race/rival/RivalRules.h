// The rival's rules: its statistics, its catch-up and its drift score.
#pragma once

#include "data/Enums.h"
#include "race/scoring/DriftLadder.h"

namespace torvask {

// The share of the player's statistics that a `Progressive` rival gets.
float ProgressiveFactor(Difficulty difficulty);

// Whether a player who leads by `gap` metres sets off the rival's catch-up. `draw` is renewed every five seconds.
bool CatchesUp(float gap, float draw, Difficulty difficulty);

// The rival drifts for as long as the road bends.
struct RivalScore {
    float driftTimer = 0;
    float timerHide = 0; // adds up over all the straights until it breaks the chain
    int driftScore = 0;
    int driftMultiplier = 1;

    void Drift(const DriftLadder& ladder, bool nitro, float seconds);
    void Cruise(float seconds);
};

} // namespace torvask
