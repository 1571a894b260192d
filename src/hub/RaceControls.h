// What the hub and the other features' screens ask of the race and of the world map, without knowing how either
// runs: the hub moves the player into, out of and back into races, pauses them, and takes the player to the map and
// back; the results read the race's figures. The race's and the map's assemblies fill these in.
#pragma once

#include "data/Enums.h"
#include "data/RewardData.h"

#include <functional>

namespace torvask {

struct RaceControls {
    /// Of the race that runs, or ran last.
    std::function<RaceType()> type;
    std::function<void(RaceType)> setType;
    /// The cars' own sounds: engines, skids and crashes.
    std::function<void(bool paused)> pauseCarSounds;
    /// The resume countdown: put away as the game pauses, and run to bring the race back.
    std::function<void()> hideCountdown;
    std::function<void()> resumeCountdown;
    /// Before the race loads again: nothing of the last attempt stays.
    std::function<void()> clear;
    /// The parts of the HUD that the HUD's tutorial explains.
    std::function<void(bool shown)> showLessonHud;
    /// The player's skills' extra percent off the shops' prices, which counts only with the VIP pass.
    std::function<int()> skillDiscount;

    // What the results of a won race read as they show them.
    /// The race's biggest chain drift.
    std::function<int()> chainedDrift;
    /// The skills' share of the experience, the clean racer's once the results have counted a clean race.
    std::function<ExpSkills()> expSkills;
    /// Nothing was hit on the way.
    std::function<bool()> clean;
    /// The results' Next: back to the map, or home after the driving lesson.
    std::function<void()> next;
};

struct MapControls {
    /// Shows the map, from the main menu, and leaves it for the menu.
    std::function<void()> open;
    std::function<void()> leave;
    /// The race that runs is a clash with another gang for its point.
    std::function<bool()> clashing;
    /// The clash was lost on the road: its point goes to the other gang.
    std::function<void()> loseClash;
    /// The clash is given up from the pause menu, and lost as on the road.
    std::function<void()> surrenderClash;
    /// What the selected race offers for a win; the VIP pass is the store's to say.
    std::function<RaceTerms()> terms;
};

} // namespace torvask
