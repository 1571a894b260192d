/*
 * Holds the rules for prices, upgrades and limits, kept apart from the screens that use them. Each
 * statistic is described by one row of a table, found through Of, so the functions need no branch
 * per statistic. Prices come from the car's own lists, while the amounts come from the guide.
 */
#include "garage/upgrades/UpgradeRules.h"

#include "data/CarAttributes.h"
#include "data/CarObjStat.h"

#include <algorithm>
#include <fmt/core.h>

namespace torvask {

namespace {

constexpr int largestAdvertPayout = 2500;

// Member pointers let one piece of code reach the tier, parts, amount and upgrade method of
// whichever statistic is asked for.
struct Statistic {
    std::string_view name;
    std::string_view widget;
    int CarAttributes::*tier;
    std::vector<Requirement> TierPerformance::*parts;
    float Stages::*amount;
    void (CarAttributes::*upgrade)(float);
};

const Statistic& Of(PerformanceType type)
{
    using Car = CarAttributes;
    using Tier = TierPerformance;
    // The rows must keep the order of PerformanceType, because the enum's value picks the row.
    static constexpr Statistic statistics[] = {
        {"Top Speed", "TopSpeed", &Car::indexTopSpeed, &Tier::topSpeed, &Stages::topSpeed, &Car::UpgradeSpeed},
        {"Acceleration", "Accel", &Car::indexAccel, &Tier::accel, &Stages::accell, &Car::UpgradeAcceleration},
        {"Handling", "Handling", &Car::indexHandling, &Tier::handling, &Stages::handling, &Car::UpgradeHandling},
    };
    return statistics[static_cast<int>(type)];
}

template <class T>
const T* EntryAt(const std::vector<T>& list, int index)
{
    return index >= 0 && index < std::ssize(list) ? &list[static_cast<std::size_t>(index)] : nullptr;
}

} // namespace

std::string_view StatName(PerformanceType type)
{
    return Of(type).name;
}

std::string_view WidgetNameOf(PerformanceType type)
{
    return Of(type).widget;
}

int TierIndex(const CarAttributes& car, PerformanceType type)
{
    return car.*Of(type).tier;
}

std::optional<Cost> TierCost(const CarObjStat& stat, PerformanceType type, int tier, const Pricing& pricing)
{
    // With four tiers listed, index 3 gives the last price and index 4 gives none.
    if (const TierPerformance* price = EntryAt(stat.requirement.performance, tier))
        return Cost{price->GetCredit(pricing), price->GetBlitz(pricing), price->*Of(type).parts};
    return std::nullopt;
}

std::optional<Cost> KitCost(const CarObjStat& stat, int stage, const Pricing& pricing)
{
    if (const TierVisual* price = EntryAt(stat.requirement.visual, stage))
        return Cost{price->GetCredit(pricing), price->GetBlitz(pricing), price->requirement};
    return std::nullopt;
}

std::optional<float> ApplyUpgrade(CarAttributes& car, PerformanceType type, const UpgradeGuide& guide)
{
    const int tier = TierIndex(car, type);
    // The guide's last stage is not applied: with five stages, tiers 0 to 3 are raised and tier 4
    // is refused.
    if (tier >= std::ssize(guide.stages) - 1)
        return std::nullopt;
    const float amount = guide.stages.at(static_cast<std::size_t>(tier)).*Of(type).amount;
    (car.*Of(type).upgrade)(amount);
    return amount;
}

std::string UpgradeNotice(PerformanceType type, float amount)
{
    // An amount of 1.2 becomes 1.2 * 12.5 = 15 and reads "Top Speed + 15Kmh"; the other statistics
    // are shown unscaled.
    if (type == PerformanceType::TopSpeed)
        return fmt::format("Top Speed + {:g}Kmh", amount * kmhPerSpeed);
    return fmt::format("{} + {:g}", StatName(type), amount);
}

bool IsFullyUpgraded(const CarObjStat& stat, const CarAttributes& car)
{
    const auto maxed = [&](PerformanceType type) {
        return TierIndex(car, type) >= std::ssize(stat.requirement.performance);
    };
    // Kits are judged by how many are owned, not by which.
    return std::ranges::all_of(performanceTypes, maxed) && std::ssize(car.visualUpgrades) >= stat.visualUpgradeAbility;
}

bool AdvertCovers(int debt)
{
    // Both ends matter: -2500 is covered, -2501 is too much, and 0 needs no advert.
    return debt >= -largestAdvertPayout && debt < 0;
}

} // namespace torvask
