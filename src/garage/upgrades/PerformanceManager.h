// The performance shop: raises the saved car's top speed, acceleration and handling, a tier at a time.
#pragma once

#include "engine/scene/Component.h"
#include "garage/dealership/VehiclePerformanceVisual.h"
#include "garage/upgrades/UpgradeRules.h"

namespace torvask {

class PerformanceManager : public Component {
public:
    ui::Widget* page = nullptr;
    /// The statistic that the prompt asks about.
    PerformanceType type = PerformanceType::TopSpeed;

    /// The bars, the overall index and the tier numbers.
    void RefreshVisualPerformanceIndex();
    /// Asks the player to confirm the next tier, or says what is missing.
    void RequestUpgrade(PerformanceType statistic);
    /// The prompt's "yes".
    void Proceed();

    /// Empty when every tier is bought.
    static std::optional<Cost> NextTier(PerformanceType statistic);
    static void AlertMaxedOut(PerformanceType statistic);

    void Created() override;

private:
    bool BuyNextTier();

    VehiclePerformanceVisual performanceVisual;
    CarOverallIndex carIndex;
};

} // namespace torvask
