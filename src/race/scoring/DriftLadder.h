// The ladders that the drift multiplier climbs, for the player and the rival alike.
#pragma once

#include <optional>
#include <span>

namespace torvask {

// The state of the multiplier's animation on the HUD.
enum class DriftMultState { Idle, Break, Drift, Increase, Downcrease };

struct DriftLadder {
    std::span<const int> driftX;    // one more than there are times: the last is the nitro's
    std::span<const int> driftTime; // seconds of drifting that each multiplier takes

    static DriftLadder Default();
    static DriftLadder Upgrade1();
    static DriftLadder Upgrade2();

    // The highest rung that `seconds` of drifting have passed, if any.
    std::optional<int> RungAfter(float seconds) const;
    int MultiplierAt(int rung) const;
    int NitroMultiplier() const { return driftX.back(); }
    // A rung off either end gives that end's time.
    float TimeAt(int rung) const;
};

// What one physics step of drifting scores.
constexpr int StepScore(int multiplier)
{
    return 2 * multiplier;
}

} // namespace torvask
