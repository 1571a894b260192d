// The rewarded adverts: one may follow a race's results, and one makes up the credit for an upgrade.
#pragma once

#include "engine/scene/Component.h"

#include <functional>

namespace torvask {

class AdsManager : public Component {
public:
    /// The advert pays the race's credit this many times over.
    int multiplier = 2;
    /// Set by an advert service. Without one, no advert is offered.
    std::function<void()> showRaceAdvert;
    /// Likewise. Once it has paid out, the service calls ShopMenuManager::ProceedUpgradeWithAds.
    std::function<void()> showUpgradeAdvert;
    /// Likewise. Once it has paid out, the service calls LootboxesGachaViewer::RewardAchievementBlitz.
    std::function<void()> showDoubleBlitzAdvert;
    /// Likewise; it calls SupplyDropPrompt::DecreaseAdsCount as it starts and CheckWaitStatus once it has paid out.
    std::function<void()> showSupplyDropAdvert;
};

} // namespace torvask
