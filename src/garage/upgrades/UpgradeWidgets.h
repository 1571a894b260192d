// The small pieces of the upgrade screens: a required part, a statistic's card, and a statistic's row of tiers.
#pragma once

#include "engine/ui/Forward.h"
#include "garage/upgrades/UpgradeRules.h"

namespace torvask {

namespace RequirementPartObj {
/// Shows the part, and how many of it are held and needed.
void Init(ui::Widget& row, const Requirement& requirement);
} // namespace RequirementPartObj

/// The buttons on a statistic's card in the performance shop.
class UpgradeShopCustomButton {
public:
    UpgradeShopCustomButton(ui::Widget& page, PerformanceType type);

    /// Shows the saved car's tier.
    void Init() const;

private:
    ui::Widget* card;
    PerformanceType performanceType;
};

/// A pip for each tier of one statistic, lit as far as the saved car has come.
class StageIndexContainer {
public:
    StageIndexContainer(ui::Widget& panel, PerformanceType statistic);

    void Init(PerformanceType chosen) const;

private:
    ui::Widget* row;
    PerformanceType type;
};

} // namespace torvask
