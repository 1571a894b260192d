#include "worldmap/tasks/TaskPrizes.h"

#include "economy/loot/LootRewardRace.h"
#include "economy/rewards/RewardManager.h"
#include "shell/hub/GameManager.h"

#include <fmt/format.h>

namespace torvask {

std::string_view TaskPrizeIcon(DailyTaskNodePrizeType type)
{
    switch (type) {
    case DailyTaskNodePrizeType::Credit: return "icons/credit";
    case DailyTaskNodePrizeType::Blitz: return "icons/blitz";
    case DailyTaskNodePrizeType::LootboxA: return "loot/box_rare";
    case DailyTaskNodePrizeType::LootboxB: return "loot/box_epic";
    }
    return "icons/star";
}

std::string TaskPrizeText(const TaskNode& node)
{
    switch (node.prizeType) {
    case DailyTaskNodePrizeType::LootboxA: return "Rare Box";
    case DailyTaskNodePrizeType::LootboxB: return "Epic Box";
    default: return fmt::format("x{}", node.quantity);
    }
}

void PayTaskPrize(const TaskNode& node)
{
    GameManager& hub = Hub();
    switch (node.prizeType) {
    case DailyTaskNodePrizeType::Credit: hub.rewardManager->ShowRewardCredit(node.quantity); break;
    case DailyTaskNodePrizeType::Blitz: hub.rewardManager->ShowRewardBlitz(node.quantity); break;
    case DailyTaskNodePrizeType::LootboxA:
        hub.lootRace->GenerateReward(LootBoxType::Rare, MenuState::TaskAchievement);
        break;
    case DailyTaskNodePrizeType::LootboxB:
        hub.lootRace->GenerateReward(LootBoxType::Epic, MenuState::TaskAchievement);
        break;
    }
}

} // namespace torvask
