// One race as a bot drove it, and the kinds of player that the bots stand in for.
#pragma once

#include "bot/RaceDriver.h"

namespace torvask {

struct RaceAttempt {
    std::string point; ///< empty for a clash
    std::string district;
    std::string type;
    std::string difficulty;
    bool won = false;
    bool crashed = false;
    bool gaveUp = false; ///< left from the pause menu, undecided after as long as anyone would keep at it
    float seconds = 0;
    int score = 0;
    float lead = 0; ///< metres ahead of the rival at the end
    int stars = 0;  ///< left for whoever may read the record
};

enum class Player {
    Practised, ///< by touch, 200 ms late; grips for speed and drifts for points
    Keyboard,  ///< the same, on the keys
    Beginner,  ///< on the keys, slow and wide of the mark; drifts everywhere and forgets the nitro
    Idle,      ///< touches nothing
};

/// From the race's scene to the decision, or to leaving the race from the pause menu when it drags on undecided.
/// Fills in how `attempt` went.
void DriveAttempt(GameClient& game, Player player, unsigned seed, RaceAttempt& attempt);

} // namespace torvask
