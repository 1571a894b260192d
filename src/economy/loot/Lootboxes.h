// The loot roll: a number picks a box by the boxes' weights, and the box gives one of its bundles.
#pragma once

#include "data/LootReward.h"
#include "engine/scene/Component.h"

namespace torvask {

class Lootboxes : public Component {
public:
    struct Boxes {
        LootBoxType type = LootBoxType::None;
        std::vector<const LootReward*> lootReward;
        int chance = 0;
    };

    /// With the boxes of data/rewards/loot_boxes.json.
    Lootboxes();

    std::vector<Boxes> boxes;
    int total = 0;
    /// The walk over the boxes uses it up.
    int randomNum = 0;
    int indexReward = 0;
    /// Of the last roll that found a box; null before the first.
    const LootReward* reward = nullptr;

    void Init();
    void SetLootChance();
    /// The fixed number that lands in the box of that type. `None` keeps the number.
    void SetLootChance(LootBoxType type);
    void GenerateLoot();
};

} // namespace torvask
