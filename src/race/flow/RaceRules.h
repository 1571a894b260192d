// How each race type is won, rated and paid.
#pragma once

#include "data/Enums.h"

namespace torvask {

enum class Verdict { Undecided, Win, Lose };

/// Where a race stands, as far as its rule looks.
struct RaceProgress {
    float dist = 0;    ///< whole metres between the two cars
    int posPlayer = 2; ///< 1 when ahead
    float timerEnd = 0;
    float baseDistance = 0; ///< the length of a battle, in metres
    float totalDistance = 0;
    float stopwatch = 0;
    float stopwatchLimit = 0; ///< seconds after which an outrun still undecided is lost; 0 for none
};

struct DriftScores {
    int player = 0;
    float rival = 0;
    int target = 0;
};

/// The type whose rule a race follows: a boss race is a duel or a touge, and a downhill is a free run.
RaceType RuleOf(RaceType type, RaceBossType boss);
bool HasRival(RaceType type);

/// In metres; a race point that gives no length gets the standard one.
float BattleLength(float kilometres);
/// Moves the rule's clock or distance on by one frame at the speed value `accel`.
void Advance(RaceProgress& progress, RaceType rule, float seconds, float accel);
/// An outrun ends at the gap, or, when it has a limit and the rival is still in reach at that time, as lost.
Verdict Judge(RaceType rule, const RaceProgress& progress, const DriftScores& scores);
/// 1 to 3, for a race that was won.
int StarsFor(RaceType rule, const RaceProgress& progress, const DriftScores& scores);

/// Halves go to even.
double RoundToTenth(double value);
int RaceCredit(double distance, int driftPoints, int nearMisses, int bonusPercent);

} // namespace torvask
