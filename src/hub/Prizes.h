// What the rewards lend the features that pay prizes (the map, the daily tasks, the calendar, the achievements): the
// prize panel, the loot boxes and the supply slots. The rewards' assembly fills these in:
//
//     Hub().prizes.show(0, node.quantity, "Daily Task Prize");
#pragma once

#include "data/Enums.h"

#include <functional>
#include <string>

namespace torvask {

struct Prizes {
    /// Where a box came from, as the analytics name it.
    static constexpr const char* fromTasks = "Tasks";
    static constexpr const char* fromCalendar = "Calendar";

    /// Pays credit and blitz, and counts them up on the shared prize panel under that caption.
    std::function<void(int credit, int blitz, std::string caption)> show;
    /// Pays blitz and reveals it under that caption, with the offer of an advert that pays it again.
    std::function<void(int blitz, std::string caption)> showBlitzWithAdvert;
    /// Opens a box of that type at once, on the pedestal.
    std::function<void(LootBoxType, const char* source)> openBox;
    /// Puts a box in the first free supply slot; false when there is none, or that slot is locked.
    std::function<bool(SupplyDropType)> storeBox;
    /// Shows a box that went to a supply slot, until the player taps on.
    std::function<void(SupplyDropType, const char* source)> showStoredBox;
    /// Opens a won race's box on the map, and says whether one is open.
    std::function<void(LootBoxType)> openRaceLoot;
    std::function<bool()> raceLootOpen;
    /// Puts the shared prize panel away.
    std::function<void()> hidePanel;
};

} // namespace torvask
