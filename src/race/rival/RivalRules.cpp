/*
 * Holds the difficulty tables and the arithmetic of the drift score, with no link to the scene.
 */
#include "race/rival/RivalRules.h"

#include <array>

namespace torvask {

float ProgressiveFactor(Difficulty difficulty)
{
    constexpr std::array factors{0.85f, 0.875f, 0.9f};
    return factors.at(static_cast<std::size_t>(difficulty));
}

bool CatchesUp(float gap, float draw, Difficulty difficulty)
{
    constexpr std::array randLimit{0.8f, 0.5f, 0.25f};
    // A gap of 30 with a draw of 0.6 beats the limits 0.5 and 0.25, but not 0.8.
    return gap >= 25 && draw > randLimit.at(static_cast<std::size_t>(difficulty));
}

void RivalScore::Drift(const DriftLadder& ladder, bool nitro, float seconds)
{
    driftTimer += seconds;
    if (nitro && driftTimer > static_cast<float>(ladder.driftTime.back()))
        driftMultiplier = ladder.NitroMultiplier();
    else if (const auto rung = ladder.RungAfter(driftTimer))
        driftMultiplier = ladder.MultiplierAt(*rung);
    driftScore += StepScore(driftMultiplier);
}

void RivalScore::Cruise(float seconds)
{
    driftMultiplier = 1;
    timerHide += seconds;
    if (timerHide > 3)
        driftTimer = timerHide = 0;
}

} // namespace torvask
