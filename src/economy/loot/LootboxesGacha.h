// Rolls a loot box and starts the reveal of what came out.
#pragma once

#include "data/LootReward.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

#include <optional>

namespace torvask {

class LootboxesGacha : public Component {
public:
    enum class AdsType { None, Common };

    /// `Common` when an advert paid for the roll.
    AdsType adsReward = AdsType::None;

    /// At once: a roll that lands in a box of that type, or any by the boxes' weights. Null when no box has bundles.
    const LootReward* RollNow(std::optional<LootBoxType> type) const;
    /// A roll that always lands in a box of that type.
    void GenerateGachaBoxes(LootBoxType type);
    /// No roll: the reveal of that bundle.
    void GenerateGachaBoxes(const LootReward& reward);
    /// Any box, by the boxes' weights.
    void GenerateRewardRandom();
    /// A Common box that an advert paid for: the reveal ends on the menu.
    void GenerateRewardAds();

private:
    Routine Roll(std::optional<LootBoxType> type);
    Routine Reveal(LootReward reward);
};

} // namespace torvask
