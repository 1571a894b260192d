// What performance tiers and body kits cost and do.
#pragma once

#include "garage/Checkout.h"

#include <array>
#include <optional>

namespace torvask {

struct CarAttributes;
struct CarObjStat;
struct UpgradeGuide;

enum class UpgradeType { Performance, Visual };
enum class PerformanceType { TopSpeed, Accel, Handling };

inline constexpr std::array performanceTypes{PerformanceType::TopSpeed, PerformanceType::Accel,
                                             PerformanceType::Handling};
inline constexpr float kmhPerSpeed = 12.5f;

/// As the player reads it.
std::string_view StatName(PerformanceType type);
/// Of the statistic's row or card in a layout.
std::string_view WidgetNameOf(PerformanceType type);

/// How many tiers of it were bought, which is also the index of the next.
int TierIndex(const CarAttributes& car, PerformanceType type);
/// Empty beyond the car's last tier, or its last kit.
std::optional<Cost> TierCost(const CarObjStat& stat, PerformanceType type, int tier, const Pricing& pricing);
std::optional<Cost> KitCost(const CarObjStat& stat, int stage, const Pricing& pricing);

/// Adds the next tier's amount and returns it. Empty, and nothing changes, at the guide's last stage.
std::optional<float> ApplyUpgrade(CarAttributes& car, PerformanceType type, const UpgradeGuide& guide);
/// "Top Speed + 15Kmh"
std::string UpgradeNotice(PerformanceType type, float amount);
bool IsFullyUpgraded(const CarObjStat& stat, const CarAttributes& car);

/// Whether an advert may make up the credit. `debt` is the balance less the price.
bool AdvertCovers(int debt);

} // namespace torvask
