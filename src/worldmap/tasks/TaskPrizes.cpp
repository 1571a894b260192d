/*
 * Turns a prize node into its icon, its caption and its payout through the hub's prize panel.
 */
#include "worldmap/tasks/TaskPrizes.h"

#include "hub/GameManager.h"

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
    // Reached only by a value outside the enum, since each member has a case.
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

// Takes the node as const and does not look at its state, so checking that it is Unlocked and
// marking it Claimed is the caller's part. For a box `quantity` is not read: one call opens one
// box.
void PayTaskPrize(const TaskNode& node)
{
    constexpr const char* caption = "Daily Task Prize";
    GameManager& hub = Hub();
    switch (node.prizeType) {
    // The first amount is credit and the second blitz; the unused one is 0.
    case DailyTaskNodePrizeType::Credit: hub.prizes.show(node.quantity, 0, caption); break;
    case DailyTaskNodePrizeType::Blitz: hub.prizes.show(0, node.quantity, caption); break;
    // A box is the player's as it comes out on the pedestal, and is opened there, over the task menu.
    case DailyTaskNodePrizeType::LootboxA: hub.prizes.openBox(LootBoxType::Rare, Prizes::fromTasks); break;
    case DailyTaskNodePrizeType::LootboxB: hub.prizes.openBox(LootBoxType::Epic, Prizes::fromTasks); break;
    }
}

} // namespace torvask
