// What the hub and the other features' screens ask of the race and of the world map, without knowing how either
// runs: the hub moves the player into, out of and back into races, pauses them, and takes the player to the map and
// back; the results read the race's figures. The race's and the map's assemblies fill these in.
#pragma once

#include "data/CareerData.h"
#include "data/Enums.h"
#include "data/RewardData.h"

#include <functional>
#include <string>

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

    // What the map asks of the race.
    /// Before a race against a street racer loads: draws the rival's car.
    std::function<void()> drawRival;
    /// Books on the map a win that is not booked yet: the home scene does on the way back, and a save before.
    std::function<void()> bookWin;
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

    // What a race reads of the point that it runs for, and books on the map when it is won.
    /// What the selected point wants on the road; the race says its type.
    std::function<RoadOrders()> roadOrders;
    std::function<Difficulty()> difficulty;
    std::function<RacePointType()> pointType;
    std::function<RaceBossType()> bossType;
    /// The selected district, whose boss a boss race is against.
    std::function<int()> district;
    std::function<const BossData*()> boss;
    /// The point under the selection, and its district's id, under which a drift run's best is kept.
    std::function<const std::string&()> raceId;
    std::function<const std::string&()> runDistrict;
    /// The terms of the point whose race was opened last; null before the first.
    std::function<const RacePointData*()> openedTerms;
    /// Gives that point the stars, when it is one of the career's own.
    std::function<void(int stars)> rateOpened;
    /// The won race's point, and what it opens.
    std::function<void(RaceType race)> bookWin;
    std::function<void(bool won)> endClash;
};

} // namespace torvask
