// The player's experience and level, which the level header on the map and the menus keeps. A payout books a gain at
// once and shows it on the header's bars when its screen gets there. The rewards' assembly fills these in.
#pragma once

#include <functional>
#include <optional>

namespace torvask {

/// What one gain did, kept so that the bars can show it later than the record got it.
struct ExpGain {
    int exp = 0;
    int level = 0; // before it
    float lastExp = 0;
    bool levelsUp = false;
    /// The experience that level takes.
    int levelTakes = 0;
};

/// Where the player stands within the current level.
struct ExpStanding {
    int level = 0;
    float exp = 0;
    /// The experience that level takes.
    int levelTakes = 0;
    bool topLevel = false;
};

struct Experience {
    /// Changes the record; empty at the top level, which takes no more.
    std::function<std::optional<ExpGain>(int exp)> book;
    std::function<void(const ExpGain&)> show;
    /// Rebuilds the level and its bars from the record.
    std::function<void()> refresh;
    std::function<ExpStanding()> standing;
};

} // namespace torvask
