#include "worldmap/achievements/PlayerStatistics.h"

#include "data/User.h"
#include "shell/hub/GameManager.h"

namespace torvask {

void PlayerStatistics::Created()
{
    GameEvents& events = Hub().events;
    events.Listen<CreditSpent>(*this, [this](const CreditSpent& spent) {
        user.AddTotalCreditSpend(spent.credit);
        user.AddTotalBlitzSpend(spent.blitz);
    });
    events.Listen<UpgradeApplied>(*this, [this](const UpgradeApplied& upgrade) {
        if (upgrade.kind == UpgradeKind::Performance)
            user.AddTotalUpgradedPerformance();
        else
            user.AddTotalUpgradeVisual();
    });
}

} // namespace torvask
