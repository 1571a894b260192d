/*
 * Sells one tier of a car statistic in two steps: RequestUpgrade checks the price and asks, and
 * the prompt's yes comes back through Proceed. Between the two, the chosen statistic is carried in
 * the field type. BuyNextTier looks the price up and checks it again, since the answer arrives
 * later. A completed purchase refreshes the figures and saves the game.
 */
#include "garage/upgrades/PerformanceManager.h"

#include "data/Catalogue.h"
#include "data/User.h"
#include "engine/ui/Widgets.h"
#include "garage/GarageContext.h"
#include "garage/upgrades/ShopMenuManager.h"
#include "ui/panels/PanelManager.h"

namespace torvask {

void PerformanceManager::Created()
{
    page = &ui::Load("garage/performance", *Hub().panel->twShop);
    performanceVisual = {*page, VehiclePerformanceVisual::shopScale};
    carIndex = CarOverallIndex(page->Get<ui::Label>("OverallIndex"));
    Hub().notification->OnProceed(PromptType::Performance, [this] { Proceed(); });
}

void PerformanceManager::RefreshVisualPerformanceIndex()
{
    performanceVisual.Show(SavedCarStat(), SavedCar());
    carIndex.Show(SavedCarStat(), SavedCar());
    Hub().shopMenu->InitCarData();
}

std::optional<Cost> PerformanceManager::NextTier(PerformanceType statistic)
{
    return TierCost(SavedCarStat(), statistic, TierIndex(SavedCar(), statistic), ShopPricing());
}

void PerformanceManager::AlertMaxedOut(PerformanceType statistic)
{
    Hub().notification->VehicleNotification(
        {VehicleNotificationType::PerformanceWarning, std::string(StatName(statistic))});
}

void PerformanceManager::RequestUpgrade(PerformanceType statistic)
{
    if (ShopsAreBusy())
        return;
    const std::optional<Cost> cost = NextTier(statistic);
    if (!cost) {
        AlertMaxedOut(statistic);
    } else if (Checkout::Check(*cost)) {
        // Stored before asking, because Proceed takes no argument and buys whatever type holds.
        type = statistic;
        Checkout::Ask(PromptType::Performance, "Are you sure to proceed ?", Hub().shopMenu->Subject(*cost));
    }
}

void PerformanceManager::Proceed()
{
    if (BuyNextTier()) {
        Hub().events.Send(UpgradeApplied{.kind = UpgradeKind::Performance});
        RefreshVisualPerformanceIndex();
        Hub().shopMenu->CheckFullyUpgradedCar();
        Hub().SaveGame(false);
    }
    Hub().shopMenu->CloseRequirement();
}

bool PerformanceManager::BuyNextTier()
{
    const std::optional<Cost> cost = NextTier(type);
    if (cost && !Checkout::Check(*cost))
        return false;
    // The upgrade goes before the payment: ApplyUpgrade can refuse at the end of the guide's
    // stages, and then nothing is charged. The price is read earlier still, since NextTier would
    // quote the following tier once this one is applied.
    const std::optional<float> amount = cost ? ApplyUpgrade(SavedCar(), type, Catalogue::Get().guide) : std::nullopt;
    if (!amount) {
        AlertMaxedOut(type);
        return false;
    }
    Checkout::Pay(*cost);
    Hub().notification->VehicleNotification({VehicleNotificationType::Performance, UpgradeNotice(type, *amount)});
    return true;
}

} // namespace torvask
