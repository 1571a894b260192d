// Rolls the loot box of a won race point, and has it revealed.
#pragma once

#include "data/Enums.h"
#include "engine/scene/Component.h"

namespace torvask {

class LootRewardRace : public Component {
public:
    void GenerateReward(LootBoxType type);
};

} // namespace torvask
