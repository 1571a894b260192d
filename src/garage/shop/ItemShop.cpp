/*
 * Fills one cell of the item shop's list and keeps it current. `Init` stores the item, switches
 * the cell on and sets what stays fixed for it; `RefreshContent` sets what depends on how many the
 * player holds, and runs again by itself after a purchase. `Buy` only logs the tap and hands the
 * item to `ItemShopManager`, which asks and sells.
 */
#include "garage/shop/ItemShop.h"

#include "data/Inventory.h"
#include "engine/scene/Object.h"
#include "engine/ui/Widgets.h"
#include "garage/Checkout.h"
#include "garage/GarageContext.h"
#include "garage/shop/ItemShopManager.h"
#include "ui/services/AnalyticEventManager.h"
#include "ui/widgets/MarqueeText.h"

namespace torvask {

namespace {

constexpr int longestStillName = 16;

bool Scrolls(std::string_view name)
{
    // Counts characters, not bytes: in UTF-8 every byte after a character's first has the form
    // 10xxxxxx and is skipped. An "é" is two bytes, C3 A9, and counts once. A name of 16
    // characters stays still, one of 17 scrolls.
    return std::ranges::count_if(name, [](char byte) { return (byte & 0xC0) != 0x80; }) > longestStillName;
}

} // namespace

void ItemShop::Created()
{
    marqueeText = GetObject().Add<MarqueeText>(cell.Get("ItemName"));
    marqueeText->scrollSpeed = 0.5f;
    marqueeText->delay = 2;
    marqueeText->offsetX = -100;
    cell.OnClick("Buy", [this] { Buy(); });
}

void ItemShop::Init(ShopItem forSale)
{
    item = forSale;
    // The cell must be active before `RefreshContent` at the end, which returns at once for an
    // inactive one.
    GetObject().SetActive(true);
    cell.SetActive(true);
    cell.Get("Display").accent = RarityColor(item.part ? item.part->rarity : Rarity::Common);
    cell.Get<ui::Sprite>("Picture").SetImage(item.Icon());
    cell.Get<ui::Label>("ItemPrice").SetNumber(item.Price());
    cell.Get("CreditIcon").SetActive(item.Currency() == UnlockType::Credit);
    cell.Get("BlitzIcon").SetActive(item.Currency() == UnlockType::Blitz);
    SetName(item.Name());
    RefreshContent();
}

void ItemShop::SetName(std::string_view name)
{
    const bool scrolls = Scrolls(name);
    auto& label = cell.Get<ui::Label>("ItemName");
    label.SetText(name);
    label.anchor.x = scrolls ? 0 : 0.5f;
    // Each clipping panel costs a draw call.
    label.Parent()->clip = scrolls;
    // The cell may have shown another name before, whose scroll position must not carry over.
    marqueeText->ResetPosition();
    marqueeText->Toggle(scrolls);
}

void ItemShop::Hide()
{
    cell.SetActive(false);
    GetObject().SetActive(false);
}

void ItemShop::RefreshContent()
{
    if (!cell.IsActive())
        return;
    const int held = item.Held();
    // Only a prop can be owned for good. A part keeps its Buy button even at the full quantity;
    // `ItemShopManager::Proceed` refuses it there.
    const bool ownedProp = item.prop && held > 0;
    auto& quantity = cell.Get<ui::Label>("ItemQty");
    quantity.SetActive(item.part);
    quantity.Format("{}/{}", held, Inventory::maxQuantity);
    quantity.color = ui::NamedPaint(held > 0 ? "green" : "muted");
    cell.Get("Unlocked").SetActive(ownedProp);
    cell.Get("Locked").SetActive(item.prop && !ownedProp);
    cell.Get("Buy").SetActive(!ownedProp);
}

void ItemShop::Buy()
{
    if (ShopsAreBusy())
        return;
    // Sent before the prompt appears, so it records a tap on Buy and not a completed purchase.
    AnalyticEventManager::SendLogEvent(
        "ItemShop", {{"Type", item.part ? "CarPart" : "Prop"},
                     {"Part", item.part ? item.part->partsName.english : item.prop->objectName.english},
                     {"Price", item.Price()},
                     {"Qty", item.part ? item.Held() : 0},
                     {"Action", "Buy"}});
    Hub().itemShopManager->Offer(item);
}

} // namespace torvask
