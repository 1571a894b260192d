// What a designer sets for supply drops: the slots and their locks, each chest type's wait and fee, the adverts.
#pragma once

#include "data/Enums.h"
#include "data/TimeSpan.h"

#include <map>
#include <string>
#include <vector>

namespace torvask {

struct User;

struct SupplySlotRule {
    std::string boss;     ///< whom to beat to open the slot; empty for one that is open from the start
    std::string district; ///< the boss's, for the lock's caption
};

struct DropTerms {
    float waitHours = 0;
    int lowestFee = 0;
    int feeLimit = 0; // excluded
};

struct SupplyAdverts {
    int count = 0;
    float refillHours = 0;
    float hoursOff = 0;
    float opensBelowHours = 0;
};

struct SupplyRules {
    std::vector<SupplySlotRule> slots;
    std::map<SupplyDropType, DropTerms> terms;
    SupplyAdverts adverts;
};

const SupplyRules& SupplyDropRules();
/// The wait of a fresh chest of that type.
TimeSpan BaseWait(SupplyDropType type);
/// Whether the player has beaten the slot's boss, or it needs none.
bool SlotIsOpen(const User& user, int slot);

/// Seconds left of a running unlock: the wait less the network time since it began on the device's clock.
float SecondsLeft(const TimeSpan& wait, std::int64_t startTicks, std::int64_t networkTicks);

} // namespace torvask
