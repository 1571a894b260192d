// Rolls the loot box of a won race point, and has it revealed.
#pragma once

#include "data/Enums.h"
#include "engine/scene/Component.h"
#include "shell/hub/GameStates.h"

namespace torvask {

class LootRewardRace : public Component {
public:
    /// The reveal ends on `then`.
    void GenerateReward(LootBoxType type, MenuState then = MenuState::StageSelect);
};

} // namespace torvask
