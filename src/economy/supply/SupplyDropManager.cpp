#include "economy/supply/SupplyDropManager.h"

#include "data/Catalogue.h"
#include "data/EnumContent.h"
#include "data/User.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace torvask {
namespace {

constexpr int bundlesPerDrop = 3;

struct DropTerms {
    float waitHours = 0;
    int lowestFee = 0;
    int feeLimit = 0; // excluded
};

struct SupplyRules {
    std::vector<std::string> slotBosses; // whom to beat for each slot; empty for one that is open from the start
    std::map<SupplyDropType, DropTerms> terms;
};

void Read(const ContentNode& node, SupplyRules& rules)
{
    for (const ContentNode& slot : node["slots"].Items()) {
        const auto boss = slot.Find("boss");
        rules.slotBosses.push_back(boss ? Catalogue::Get().BossAt(*boss).bossId : "");
    }
    for (const ContentNode& drop : node["drops"].Items()) {
        rules.terms[drop.Get<SupplyDropType>("type")] = {drop.Get<float>("waitHours"), drop.Get<int>("lowestFee"),
                                                         drop.Get<int>("feeLimit")};
    }
}

const Tuning<SupplyRules> rules("data/rewards/supply_drops.json");

Supply NewSupply(SupplyDropType type)
{
    Supply supply{.state = SupplyDropState::Occupied, .type = type};
    if (const auto found = rules->terms.find(type); found != rules->terms.end()) {
        supply.countdownStart = TimeSpan::FromHours(found->second.waitHours);
        supply.blitzFee = Random::Range(found->second.lowestFee, found->second.feeLimit);
    }
    supply.supplyDropId = Random::Range(0, bundlesPerDrop);
    return supply;
}

} // namespace

bool SupplyDropManager::AddSupplyDrop(SupplyDropType type)
{
    const int slots = static_cast<int>(rules->slotBosses.size());
    for (int slot = 0; slot < slots; ++slot)
        user.AddSupplyDrop(slot, {});
    for (int slot = 0; slot < slots; ++slot) {
        if (user.supplies[slot].state != SupplyDropState::Empty)
            continue;
        const std::string& boss = rules->slotBosses[slot];
        if (!boss.empty() && !user.defeatedBoss.contains(boss))
            return false;
        user.SetSupplyDropData(slot, NewSupply(type));
        Log::Info("<color=yellow> Add Supply </color>");
        return true;
    }
    return false;
}

} // namespace torvask
