// What the cars and cameras of a running race keep asking the hub.
#pragma once

#include "hub/GameManager.h"

namespace torvask {

// Between the end of the countdown and the decision.
inline bool RaceIsOn()
{
    return Hub().RState == RaceState::RaceBegin;
}

inline bool GameIsPlaying()
{
    return Hub().GState == GameState::Playing;
}

Difficulty RaceDifficulty();
// Positive pushes the player toward +X, and looks like a left turn.
float CurrentBend();
bool PlayerLeads();
// Whole metres, whoever leads.
float GapToRival();
// False while the game is paused and once the player's car has left the road.
bool CarsMayMove();

} // namespace torvask
