/*
 * Fills the small widgets of the upgrade screens from the saved car. The constructors find each
 * statistic's widget by name, and the Init methods can be called again after a purchase to show
 * the new state.
 */
#include "garage/upgrades/UpgradeWidgets.h"

#include "data/GlobalUserData.h"
#include "engine/ui/Widgets.h"
#include "garage/GarageContext.h"
#include "garage/upgrades/PerformanceManager.h"
#include "garage/upgrades/ShopMenuManager.h"

namespace torvask {

namespace {

int TierCount()
{
    return static_cast<int>(SavedCarStat().requirement.performance.size());
}

} // namespace

void RequirementPartObj::Init(ui::Widget& row, const Requirement& requirement)
{
    // The requirement must point to a part, as it is dereferenced at once.
    const CarParts& part = *requirement.parts;
    const int held = Hub().userData->inventory.CheckQuantity(part.partsId);
    row.accent = RarityColor(part.rarity);
    row.Get<ui::Sprite>("Picture").SetImage(part.icon);
    row.Get<ui::Label>("RequiredName").SetText(InPlayerLanguage(part.partsName));
    row.Get<ui::Label>("RequiredQty").Format("{}/{}", held, requirement.quantity);
    // Holding 2 of 3 shows red, and 3 of 3 shows green.
    row.Get("Count").accent = ui::NamedPaint(held >= requirement.quantity ? "green" : "red");
}

UpgradeShopCustomButton::UpgradeShopCustomButton(ui::Widget& page, PerformanceType type)
    : card(&page.Get(WidgetNameOf(type))), performanceType(type)
{
    // Captures the statistic and not this object, so the callback still works after the vector
    // that holds the buttons moves them.
    card->OnClick("OpenRequirementPerformance", [type] { Hub().shopMenu->OpenRequirementPerformance(type); });
    card->OnClick("OpenPerformanceStage", [type] { Hub().shopMenu->OpenPerformanceStage(type); });
}

void UpgradeShopCustomButton::Init() const
{
    const int tier = TierIndex(SavedCar(), performanceType);
    card->Get<ui::Label>("StageIndex").SetNumber(tier);
    card->Get("Maxed").SetActive(tier >= TierCount());
    const std::optional<Cost> next = PerformanceManager::NextTier(performanceType);
    ui::Widget& price = card->Get("Price");
    // Only credit is shown here, so the price is hidden for a tier that costs none as well as
    // after the last tier.
    price.SetActive(next && next->credit > 0);
    if (next)
        price.Get<ui::Label>("Figure").SetNumber(next->credit);
}

StageIndexContainer::StageIndexContainer(ui::Widget& panel, PerformanceType statistic)
    : row(&panel.Get(WidgetNameOf(statistic))), type(statistic)
{
}

void StageIndexContainer::Init(PerformanceType chosen) const
{
    row->Get("Chosen").SetActive(type == chosen);
    ui::Widget& nodes = row->Get("Nodes");
    // Without this, each opening would add another set of nodes to the row.
    nodes.DestroyClones();
    for (int tier = 0; tier < TierCount(); ++tier) {
        const ui::Widget& node = nodes.Get("StageNode").Clone();
        // With four tiers and two bought, tiers 0 and 1 are lit, and they carry the numbers 1 and
        // 2.
        node.Get("Upgraded").SetActive(tier < TierIndex(SavedCar(), type));
        node.Get<ui::Label>("Number").SetNumber(tier + 1);
    }
}

} // namespace torvask
