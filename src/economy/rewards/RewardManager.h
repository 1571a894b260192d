// The one place where a won race reaches the player's record, and the controls of the shared reward panel.
#pragma once

#include "data/RewardData.h"
#include "engine/scene/Component.h"

namespace torvask {

enum class CurrencyRewardState { None, Credit, Blitz };

class RewardManager : public Component {
public:
    void ShowReward(const RewardData& data);
    void Next();

    void ToggleMiscReward(bool show);
    void ShowMiscReward();
    void HideMiscReward();
    void HideMiscPanel();
};

} // namespace torvask
