// A part or item that the bag can hold.
#pragma once

#include "data/Enums.h"
#include "data/LocalizedString.h"
#include "data/Pricing.h"

#include <string>

namespace torvask {

struct CarParts {
    std::string partsId;
    LocalizedString partsName;
    LocalizedString description;
    std::string icon;    // image path
    std::string iconObj; // model path; empty when the icon is shown instead
    Bag bagType = Bag::Parts;
    Rarity rarity = Rarity::Common;
    LootBoxType keyType = LootBoxType::None;
    PartTypes type = PartTypes::Performance;
    UnlockType unlockType = UnlockType::Credit;
    int creditCost = 0;
    int blitzCost = 0;

    // In the currency of `unlockType`; 0 for a part that is not sold.
    int Price(const Pricing& pricing) const;
};

// Some of one part: what an upgrade asks for, or what the starter pack holds.
struct Requirement {
    const CarParts* parts = nullptr;
    int quantity = 0;
};

} // namespace torvask
