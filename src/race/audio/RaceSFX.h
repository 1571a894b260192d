// The race's signals that belong to no car: the countdown, scoring, pickups and the finish.
#pragma once

namespace torvask {

enum class RaceSound {
    Countdown,
    Go,
    NearMiss,
    Combo,
    Multiplier,
    DriftBanked,
    DriftBroken,
    Credit,
    Blitz,
    SupplyDrop,
    Scrape,
    Win,
};

namespace RaceSFX {

/// `step` plays it that many notes up a scale, so that a streak or a ladder can be heard to climb.
/// Safe to call before the hub exists.
void Play(RaceSound sound, int step = 0);

} // namespace RaceSFX
} // namespace torvask
