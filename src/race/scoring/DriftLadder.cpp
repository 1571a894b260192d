/*
 * Holds the multiplier tables and looks up the rung for a time spent drifting. A rung indexes both
 * tables, and the extra last multiplier is out of reach by time alone.
 */
#include "race/scoring/DriftLadder.h"

#include <algorithm>
#include <array>

namespace torvask {

DriftLadder DriftLadder::Default()
{
    // The ladder keeps only spans, so the arrays must be static: local ones would be gone once
    // this returns.
    static constexpr std::array multipliers{2, 3, 4, 6};
    static constexpr std::array times{3, 5, 7};
    return {multipliers, times};
}

DriftLadder DriftLadder::Upgrade1()
{
    static constexpr std::array multipliers{2, 3, 4, 5, 6, 8};
    static constexpr std::array times{3, 5, 7, 11, 13};
    return {multipliers, times};
}

DriftLadder DriftLadder::Upgrade2()
{
    static constexpr std::array multipliers{2, 3, 4, 5, 6, 7, 8, 10};
    static constexpr std::array times{3, 5, 7, 11, 13, 17, 19};
    return {multipliers, times};
}

std::optional<int> DriftLadder::RungAfter(float seconds) const
{
    // The times must ascend for the count to name a rung. On the default ladder 5.5 s passes 3 and
    // 5, which gives rung 1 and multiplier 3; exactly 3 s passes none.
    const auto passed =
        std::ranges::count_if(driftTime, [seconds](int time) { return seconds > static_cast<float>(time); });
    if (passed == 0)
        return std::nullopt;
    return static_cast<int>(passed) - 1;
}

int DriftLadder::MultiplierAt(int rung) const
{
    return driftX[static_cast<std::size_t>(rung)];
}

float DriftLadder::TimeAt(int rung) const
{
    const int last = static_cast<int>(driftTime.size()) - 1;
    return static_cast<float>(driftTime[static_cast<std::size_t>(std::clamp(rung, 0, last))]);
}

} // namespace torvask
