// A bundle of prizes: what a loot box, a level or a district gives.
#pragma once

#include "data/CarObjStat.h"

#include <string>
#include <vector>

namespace torvask {

struct Loot {
    const CarParts* carParts = nullptr;
    int quantity = 0;
};

struct VisualPack {
    VisualKitTier visualKitTierUnlock = VisualKitTier::Stock;
    std::vector<Livery> liveryUnlock;
};

struct PrizeCar {
    const CarObjStat* car = nullptr;
    bool unlockVisual = false;
    std::vector<VisualPack> visualPacks;
};

struct LootboxChance {
    Chance credit = Chance::None;
    Chance blitz = Chance::None;
    Chance carParts = Chance::None;
    Chance carKey = Chance::None;
    Chance blueprint = Chance::None;
    Chance chestKey = Chance::None;
};

struct LootReward {
    std::string id; // how other content names the bundle
    std::vector<Loot> loot;
    PrizeCar prizeCar;
    int rewardCredit = 0;
    int rewardBlitz = 0;
    LootBoxType type = LootBoxType::None;
    LootboxChance chance;
};

} // namespace torvask
