/*
 * Rolls a bundle, or takes a given one, and shows it in the gacha viewer after a short pause.
 */
#include "economy/loot/LootboxesGacha.h"

#include "economy/loot/Lootboxes.h"
#include "economy/loot/LootboxesGachaViewer.h"
#include "hub/GameManager.h"

namespace torvask {

void LootboxesGacha::GenerateGachaBoxes(LootBoxType type)
{
    Routines::Start(Roll(type), {.owner = this});
}

void LootboxesGacha::GenerateGachaBoxes(const LootReward& reward)
{
    Routines::Start(Reveal(reward), {.owner = this});
}

void LootboxesGacha::GenerateRewardRandom()
{
    Routines::Start(Roll(std::nullopt), {.owner = this});
}

void LootboxesGacha::GenerateRewardAds()
{
    adsReward = AdsType::Common;
    Hub().gachaViewer->visual = LootboxesGachaViewer::GachaVisual::Ads;
    Routines::Start(Roll(LootBoxType::Common), {.owner = this});
}

const LootReward* LootboxesGacha::RollNow(std::optional<LootBoxType> type) const
{
    Lootboxes& loot = *Hub().lootboxes;
    loot.Init();
    // Cleared so that a roll that finds no box returns null, not the bundle of an earlier roll.
    loot.reward = nullptr;
    if (type)
        loot.SetLootChance(*type);
    else
        loot.SetLootChance();
    loot.GenerateLoot();
    return loot.reward;
}

Routine LootboxesGacha::Roll(std::optional<LootBoxType> type)
{
    // Held in a local across the pause, so another roll meanwhile can't change what is shown.
    const LootReward* reward = RollNow(type);
    co_await Seconds(0.25f);
    if (reward)
        Hub().gachaViewer->CommenceView(*reward);
}

// Takes the bundle by value, as the caller's reference may not last through the pause.
Routine LootboxesGacha::Reveal(LootReward reward)
{
    co_await Seconds(0.25f);
    Hub().gachaViewer->CommenceView(reward);
}

} // namespace torvask
