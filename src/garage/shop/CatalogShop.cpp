/*
 * Moves the player between the workshop's front page and its four shops. `Enter` admits a tap only
 * from the front page and outside a transition; `ShowPage` then sets the state, plays the pages
 * and moves the lens, and after that the shop's manager opens its content. The way back goes
 * through `BackToShop`, from a page's button or from the pane's close handler, and ends in
 * `ShowPage` too.
 */
#include "garage/shop/CatalogShop.h"

#include "engine/scene/Object.h"
#include "engine/ui/Widgets.h"
#include "garage/GarageContext.h"
#include "garage/display/CarFraming.h"
#include "garage/display/VehicleContainer.h"
#include "garage/lobby/GarageRoom.h"
#include "garage/shop/ItemShopManager.h"
#include "garage/shop/NPCGreetings.h"
#include "garage/upgrades/PerformanceManager.h"
#include "garage/upgrades/ShopMenuManager.h"
#include "garage/visual/VisualManager.h"
#include "ui/audio/SoundSFX.h"
#include "ui/panels/PanelManager.h"

namespace torvask {

void CatalogShop::Created()
{
    ui::Widget& catalog = ui::Load("garage/catalog", *Hub().panel->twShop);
    npcGreetings = GetObject().Add<NPCGreetings>(catalog.Get("Bubble"));
    catalog.OnClick("ShopPerformance", [this] { ShopPerformance(); });
    catalog.OnClick("ShopVisual", [this] { ShopVisual(); });
    catalog.OnClick("ShopLivery", [this] { ShopLivery(); });
    catalog.OnClick("ShopItem", [this] { ShopItem(); });
    catalog.OnClick("CloseMenuShop", [] { Hub().CloseMenuShop(); });

    // In the order of `ShopState`, because `ShowPage` compares an index with the state: `Livery`
    // is 3 and picks `liveryPage`. The pointers are copied here, so the managers must have loaded
    // their pages by now.
    pages = {&catalog, Hub().performanceManager->page, Hub().visualManager->visualPage, Hub().visualManager->liveryPage,
             Hub().itemShopManager->page};
    for (const ui::Widget* shop : std::span(pages).subspan(1))
        shop->OnClick("BackToShop", [this] { BackToShop(); });
    Hub().panel->OnEnter(MenuState::Shop, [this] { Init(); });
    Hub().screens.Add(Screen{.state = MenuState::Shop, .tutorial = TutorialType::Shop});
    // A shop goes back to the workshop's front page before the workshop closes.
    Hub().screens.Add(Pane{.panel = "twShop", .over = MenuState::Shop, .close = [this] {
                               // With a shop open the answer is true even if `BackToShop` declines
                               // because the shops are busy.
                               if (state == ShopState::Catalog)
                                   return false;
                               BackToShop();
                               return true;
                           }});
}

void CatalogShop::Init()
{
    for (ui::Widget* page : pages)
        page->SetShown(false);
    ShowPage(ShopState::Catalog);
}

void CatalogShop::ShowPage(ShopState shown)
{
    // Set first: the loop below and `FrameCar` both read it.
    state = shown;
    for (std::size_t index = 0; index < pages.size(); ++index)
        pages[index]->Play(index == static_cast<std::size_t>(state));
    FrameCar();
    if (state == ShopState::Catalog) {
        // Runs on each showing of the front page, whichever shop was left, so the item shop needs
        // no closing step in `BackToShop`.
        Hub().itemShopManager->Close();
        Hub().shopMenu->HidePanels();
        npcGreetings->SetGreeting();
    }
}

void CatalogShop::FrameCar()
{
    GarageRoom& room = *Hub().vehicleContainer->containerWorkshop->Get<GarageRoom>();
    const CarFraming& framing = CarFraming::Get();
    Tweens::Field(room, room.lensShift, state == ShopState::Catalog ? framing.frontPage : framing.shops, 0.4f);
}

bool CatalogShop::Enter(ShopState shop)
{
    // The first tap moves the state off `Catalog`, so a second one right behind it cannot open
    // another shop on top.
    if (state != ShopState::Catalog || Hub().transition)
        return false;
    ShowPage(shop);
    SoundSFX::PlaySFXButton();
    return true;
}

void CatalogShop::ShopPerformance()
{
    if (Enter(ShopState::Performance))
        Hub().performanceManager->RefreshVisualPerformanceIndex();
}

void CatalogShop::ShopVisual()
{
    if (Enter(ShopState::Visual))
        Hub().visualManager->OpenVisualShop();
}

void CatalogShop::ShopLivery()
{
    if (Enter(ShopState::Livery))
        Hub().visualManager->OpenLiveryShop();
}

void CatalogShop::ShopItem()
{
    if (Enter(ShopState::ItemShop))
        Hub().itemShopManager->OpenItemShop();
}

void CatalogShop::BackToShop()
{
    if (ShopsAreBusy())
        return;
    // Must come before `ShowPage`, which overwrites the state tested here.
    if (state == ShopState::Livery)
        Hub().visualManager->CloseLiveryShop();
    ShowPage(ShopState::Catalog);
    SoundSFX::PlayCancelSFXButton();
}

} // namespace torvask
