/*
 * Runs the item shop from choosing a tab to answering the prompt. `SwitchTab` refills a pool of
 * cells from the stock and restarts the routine that lays the list out. A tap on a cell comes back
 * through `Offer`, which keeps the item in `selected` and asks; the prompt's "yes" reaches
 * `Proceed`, which works on `selected` alone. That field must therefore keep its item from the
 * question to the answer.
 */
#include "garage/shop/ItemShopManager.h"

#include "data/GlobalUserData.h"
#include "engine/scene/Object.h"
#include "engine/ui/Widgets.h"
#include "garage/Checkout.h"
#include "garage/GarageContext.h"
#include "garage/shop/ItemShop.h"
#include "ui/audio/SoundSFX.h"
#include "ui/panels/PanelManager.h"

namespace torvask {

namespace {

constexpr std::string_view question = "Are you sure you want to buy this item?";

// Serves both the click handlers and the highlighting, so each button is tied to its tab in one
// place.
constexpr std::pair<ItemShopType, std::string_view> tabs[] = {{ItemShopType::Performance, "SwitchEngineParts"},
                                                              {ItemShopType::Visual, "SwitchVisualParts"},
                                                              {ItemShopType::Props, "SwitchGarageProps"}};

Cost CostOf(const ShopItem& item)
{
    // Fills one currency and leaves the other at its default: a Blitz item priced 50 costs 50
    // blitz. Whatever is not Blitz is charged as credit.
    return item.Currency() == UnlockType::Blitz ? Cost{.blitz = item.Price()} : Cost{.credit = item.Price()};
}

} // namespace

void ItemShopManager::Created()
{
    // A copy of its own. Prop items point into this copy's `props`, so replacing or resizing that
    // vector would leave the cells and `selected` with dangling pointers.
    stock = ShopStock::Get();
    page = &ui::Load("garage/item_shop", *Hub().panel->twShop);
    for (const auto& [tab, button] : tabs)
        page->OnClick(button, [this, tab = tab] { SwitchTab(tab); });
    Hub().notification->OnProceed(PromptType::ItemShop, [this] { Proceed(); });
    Hub().screens.OnBackOut([this] {
        if (isOpen)
            Close();
    });
}

void ItemShopManager::OpenItemShop()
{
    SwitchTab(ItemShopType::Performance);
    isOpen = true;
}

void ItemShopManager::SwitchTab(ItemShopType tab)
{
    menu = tab;
    for (const auto& [type, name] : tabs) {
        auto& button = page->Get<ui::Toggle>(name);
        button.SetActive(!stock.ItemsOf(type).empty());
        button.SetOn(type == menu);
        button.Get("Label").color = button.Get("Icon").color = ui::NamedPaint(type == menu ? "black" : "white");
    }
    GenerateItems();
    // A second tab tapped within the routine's 0.2 seconds would otherwise leave two of them
    // running, and the list would be laid out and played in twice.
    Routines::KillOwnedBy(*this);
    Routines::Start(RefreshPanel(), {.owner = this});
    SoundSFX::PlayNavSFX();
}

void ItemShopManager::GenerateItems()
{
    const std::vector<ShopItem> items = stock.ItemsOf(menu);
    // The pool grows and never shrinks. With 12 cells and a tab of 5 items, cells 0 to 4 are
    // filled and 5 to 11 hidden; a tab of 15 first clones 3 more.
    while (listItemShop.size() < items.size())
        listItemShop.emplace_back(GetObject().CreateChild("ItemShop").Add<ItemShop>(page->Get("Item").Clone()));
    for (std::size_t index = 0; index < listItemShop.size(); ++index) {
        if (index < items.size())
            listItemShop[index]->Init(items[index]);
        else
            listItemShop[index]->Hide();
    }
}

Routine ItemShopManager::RefreshPanel()
{
    ui::Widget& list = page->Get("Scroll");
    // Hidden while the columns and the scroll offset change, so that the jump is not seen.
    list.SetShown(false);
    co_await Seconds(0.2f);
    RepositionContainer();
    list.PlayForward();
}

void ItemShopManager::RepositionContainer()
{
    auto& scrollView = page->Get<ui::ScrollView>("Scroll");
    auto& container = scrollView.Get<ui::Grid>("Items");
    const float columnWidth = container.Get("Item").Size().x + container.gap.x;
    // A row of n columns has only n - 1 gaps, so one gap is added to the width before dividing.
    // For a view 640 wide, items of 200 and a gap of 20, 660 / 220 gives 3; without the addition
    // it would give 2. A view narrower than one item still gets one column.
    container.columns = std::max(1, static_cast<int>((scrollView.Size().x + container.gap.x) / columnWidth));
    scrollView.SetOffset(0);
}

void ItemShopManager::Close()
{
    for (ItemShop* cell : listItemShop)
        cell->Hide();
    isOpen = false;
}

PromptSubject ItemShopManager::SelectedSubject() const
{
    const bool blitz = selected.Currency() == UnlockType::Blitz;
    return Checkout::Subject(selected.Name(), selected.Icon(),
                             {.credit = blitz ? 0 : selected.Price(), .blitz = blitz ? selected.Price() : 0});
}

void ItemShopManager::Offer(ShopItem item)
{
    selected = item;
    Checkout::Ask(PromptType::ItemShop, question, SelectedSubject());
}

void ItemShopManager::Proceed()
{
    const Cost cost = CostOf(selected);
    if (!Checkout::Check(cost))
        return;
    // The cells only show what is held; the limits are enforced here. A prop can be bought once, a
    // part until `Inventory::maxQuantity` are held.
    if (selected.prop && selected.Held() > 0)
        return Refuse("this Prop has already been unlocked");
    if (selected.Held() >= Inventory::maxQuantity)
        return Refuse("Inventory is full");

    // Unlike an upgrade, this does not count toward the spending statistics.
    if (Checkout::Pay(cost, Spending::Uncounted))
        return;
    GlobalUserData& player = *Hub().userData;
    if (selected.prop)
        player.data.AddPropLibrary(selected.Id());
    else
        player.inventory.AddItem(selected.Id(), 1);
    // `selected` does not say which cell it came from, so all are refreshed; the hidden ones
    // return at once.
    for (ItemShop* cell : listItemShop)
        cell->RefreshContent();
    Hub().notification->VehicleNotification({VehicleNotificationType::Item, selected.Name()});
    Hub().SaveGame(false);
}

void ItemShopManager::Refuse(std::string_view warning)
{
    // `selected` is left as it is, so another "yes" runs the same checks on the same item.
    Hub().notification->AlertWarning(warning);
    // Asking again keeps the prompt open.
    Hub().notification->PromptNotification(question, SelectedSubject());
}

} // namespace torvask
