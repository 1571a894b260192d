/*
 * Picks a bundle by weight: Init sums the weights, a SetLootChance sets the number, and
 * GenerateLoot walks the boxes with it. The sum is the upper bound of the random draw, so Init
 * comes first.
 */
#include "economy/loot/Lootboxes.h"

#include "data/Catalogue.h"
#include "data/EnumContent.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace torvask {

static void Read(const ContentNode& node, Lootboxes::Boxes& box)
{
    node.Required("type", box.type);
    node.Required("chance", box.chance);
    // An empty list is refused below, because GenerateLoot draws an index from it.
    for (const ContentNode& id : node["bundles"].Items())
        box.lootReward.push_back(&Catalogue::Get().BundleAt(id));
    if (box.lootReward.empty())
        node["bundles"].Fail("a box needs a bundle");
}

static const Tuning<std::vector<Lootboxes::Boxes>> designedBoxes("data/rewards/loot_boxes.json");

Lootboxes::Lootboxes() : boxes(*designedBoxes) {}

void Lootboxes::Init()
{
    total = 0;
    for (const Boxes& box : boxes)
        total += box.chance;
}

void Lootboxes::SetLootChance()
{
    randomNum = Random::Range(0, total);
}

void Lootboxes::SetLootChance(LootBoxType type)
{
    // A type whose value is 1 gives 75.
    if (type != LootBoxType::None)
        randomNum = 55 + 20 * static_cast<int>(type);
}

void Lootboxes::GenerateLoot()
{
    for (const Boxes& box : boxes) {
        // With weights 50, 30 and 20, the number 60 passes the first box, leaves 10, and lands in
        // the second. If no box takes it, `reward` stays as it was.
        if (box.chance >= randomNum) {
            indexReward = Random::Range(0, static_cast<int>(box.lootReward.size()));
            reward = box.lootReward.at(indexReward);
            Log::Info("<color=cyan>Reward Box :{}</color>", indexReward);
            return;
        }
        randomNum -= box.chance;
    }
}

} // namespace torvask
