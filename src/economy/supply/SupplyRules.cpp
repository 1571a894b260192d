/*
 * Loads the supply-drop rules from content and answers questions about waits and slot locks. Read
 * fills the SupplyRules that the Tuning object holds, and the functions below look things up in
 * it. A type that is not listed gets an empty TimeSpan, and a slot that is not listed counts as
 * closed.
 */
#include "economy/supply/SupplyRules.h"

#include "data/Catalogue.h"
#include "data/EnumContent.h"
#include "data/User.h"

namespace torvask {

// Beside the type, where the content reader finds it.
static void Read(const ContentNode& node, SupplyRules& rules)
{
    for (const ContentNode& slot : node["slots"].Items()) {
        SupplySlotRule rule;
        // A slot without a boss keeps an empty string, which SlotIsOpen takes as open. With a
        // boss, the district is required too.
        if (const auto boss = slot.Find("boss")) {
            rule.boss = Catalogue::Get().BossAt(*boss).bossId;
            slot.Required("district", rule.district);
        }
        rules.slots.push_back(std::move(rule));
    }
    for (const ContentNode& drop : node["drops"].Items()) {
        // A type listed twice keeps its last terms.
        rules.terms[drop.Get<SupplyDropType>("type")] = {drop.Get<float>("waitHours"), drop.Get<int>("lowestFee"),
                                                         drop.Get<int>("feeLimit")};
    }
    const ContentNode& adverts = node["adverts"];
    adverts.Required("count", rules.adverts.count);
    adverts.Required("refillHours", rules.adverts.refillHours);
    adverts.Required("hoursOff", rules.adverts.hoursOff);
    adverts.Required("opensBelowHours", rules.adverts.opensBelowHours);
}

namespace {

const Tuning<SupplyRules> rules("data/rewards/supply_drops.json");

} // namespace

const SupplyRules& SupplyDropRules()
{
    return *rules;
}

TimeSpan BaseWait(SupplyDropType type)
{
    const auto found = rules->terms.find(type);
    return found == rules->terms.end() ? TimeSpan{} : TimeSpan::FromHours(found->second.waitHours);
}

bool SlotIsOpen(const User& user, int slot)
{
    if (slot < 0 || slot >= static_cast<int>(rules->slots.size()))
        return false;
    const std::string& boss = rules->slots[static_cast<std::size_t>(slot)].boss;
    return boss.empty() || user.defeatedBoss.contains(boss);
}

// Whole milliseconds, as the stamps are kept; a float only at the end.
float SecondsLeft(const TimeSpan& wait, std::int64_t startTicks, std::int64_t networkTicks)
{
    const std::int64_t elapsedMs = (networkTicks - startTicks) / TimeSpan::ticksPerMillisecond;
    // A wait of 2 hours with 30 minutes gone is 7200000 - 1800000 = 5400000 ms, so 5400 seconds.
    // Past the end the result is negative.
    const std::int64_t leftMs = wait.ticks / TimeSpan::ticksPerMillisecond - elapsedMs;
    return static_cast<float>(leftMs) / 1000;
}

} // namespace torvask
