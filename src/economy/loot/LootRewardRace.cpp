#include "economy/loot/LootRewardRace.h"

#include "economy/loot/LootRewardRaceViewer.h"
#include "economy/loot/Lootboxes.h"
#include "hub/GameManager.h"

namespace torvask {

// Rolled at once: the map has just marked the point as rewarded, and may save before the reveal begins.
void LootRewardRace::GenerateReward(LootBoxType type)
{
    Lootboxes& loot = *GameManager::instance->lootboxes;
    loot.Init();
    loot.SetLootChance(type);
    loot.GenerateLoot();
    if (loot.reward)
        GameManager::instance->lootRaceViewer->CommenceView(*loot.reward, 1);
}

} // namespace torvask
