/*
 * Builds the store screen, keeps its cards current and passes taps on to the purchase code.
 * Created binds a card to each catalogue product, and the product id serves as widget name and as
 * key for later lookups. A request from an alert first clears whatever stands in the way, then the
 * screen is refreshed, a tab is chosen and the hub moves to the Gacha state. Closing, by button or
 * back key, takes the hub back to Menu.
 */
#include "economy/store/IAPShopManager.h"

#include "economy/ads/AdsManager.h"
#include "economy/ads/AdsRewardManager.h"
#include "economy/loot/GachaShopPrompt.h"
#include "economy/store/IAPManager.h"
#include "economy/store/IAPOfferManager.h"
#include "economy/store/StoreCatalogue.h"
#include "economy/supply/SupplyDropManager.h"
#include "engine/ui/Widgets.h"
#include "hub/GameManager.h"
#include "ui/audio/SoundSFX.h"
#include "ui/notification/Phrasebook.h"
#include "ui/panels/PanelManager.h"

#include <fmt/format.h>

namespace torvask {
namespace {

// Works from the right by recursion: 1234567 becomes Grouped(1234) followed by ",567", which gives
// "1,234,567". The zero padding matters for 1005, which would otherwise read "1,5".
std::string Grouped(int amount)
{
    // Thousands apart, whatever the locale: 65000 is "65,000".
    return amount < 1000 ? fmt::format("{}", amount) : fmt::format("{},{:03}", Grouped(amount / 1000), amount % 1000);
}

} // namespace

void IAPShopManager::Created()
{
    GameManager& hub = Hub();
    screen = &ui::Load("economy/store", hub.panel->ScreenPanel("twStore"));
    screen->OnClick("CloseIAPShop", [this] { CloseIAPShop(); });
    screen->OnClick("ShowMainStoreList", [this] { ShowMainStoreList(); });
    screen->OnClick("ShowOfferList", [this] { ShowOfferList(); });
    screen->OnClick("RestorePurchases", [] {
        Hub().IAPManager->Restore();
        Hub().notification->AlertNotification("Purchases restored");
    });
    for (const StoreProduct& item : StoreCatalogue::Get().products) {
        const std::string id = item.product.id;
        ui::Widget& card = screen->OnClick(id, [this, id] { OnCard(id); });
        cards.emplace_back(id, &card);
        if (item.pass != StorePass::None)
            continue;
        // The catalogue lets a product grant exactly one thing, so one of credit and blitz is zero
        // and the sum is the amount sold. A key counts as one.
        card.Get<ui::Label>("Amount").SetText(item.key != LootBoxType::None ? "1" : Grouped(item.credit + item.blitz));
    }
    hub.screens.Add(Screen{.state = MenuState::Gacha, .panels = {"twStore"}, .back = [this] {
                               CloseIAPShop();
                               return BackKey::Kept;
                           }});
    hub.notification->OnOpenStore([this](ShopType at) { OpenGachaShopButton(at); });
}

void IAPShopManager::OpenGachaShopButton(ShopType at)
{
    GameManager& hub = Hub();
    // Refused before anything is closed, so an advert or its ladder keeps the screen as it was.
    if (hub.adsManager->isAdsActive || hub.adsRewardManager->isOpen)
        return SoundSFX::PlayAlertSFXButton();
    // Opened from the not-enough-currency alert (which closes itself): what asked for the currency gives way.
    if (hub.supplyDropManager->isOpen)
        hub.supplyDropManager->Hide();
    if (hub.gachaPrompt->isOpen())
        hub.gachaPrompt->Close();
    OpenIAPShopButton(at);
}

void IAPShopManager::OpenIAPShopButton(ShopType at)
{
    isOpen = true;
    // The cards count down from the first time they are seen, the pop-up's as well as the store's.
    Hub().popUpOffersManager->Load();
    // Comes after Load because it also dresses the offer cards, whose countdowns rest on the
    // record just read.
    RefreshPrice();
    shopType = at;
    // Boxes matches neither branch and leaves type alone, so the store reopens on the list shown
    // last.
    if (at == ShopType::Offer1 || at == ShopType::Offer2)
        type = ShopListType::Offers;
    else if (at != ShopType::Boxes)
        type = ShopListType::Main;
    SwitchTab(type);
    Hub().gachaPrompt->FillShop(screen->Get("BoxShop"));
    // Blitz and Credit have both chosen Main above, so the list being scrolled is the one on show.
    auto& list = screen->Get<ui::ScrollView>("Main");
    if (at == ShopType::Blitz)
        list.ScrollTo(screen->Get("BlitzSection"));
    else if (at == ShopType::Credit)
        list.ScrollTo(screen->Get("CreditSection"));
    Hub().Transition(MenuState::Gacha);
}

void IAPShopManager::SwitchTab(ShopListType list)
{
    type = list;
    screen->Get<ui::Toggle>("ShowMainStoreList").SetOn(list == ShopListType::Main);
    screen->Get<ui::Toggle>("ShowOfferList").SetOn(list == ShopListType::Offers);
    screen->Get("Main").SetShown(list == ShopListType::Main);
    screen->Get("Offers").SetShown(list == ShopListType::Offers);
}

void IAPShopManager::CloseIAPShop()
{
    isOpen = false;
    // Moves the hub only if it is still in the store's state, so a late close cannot pull the
    // player out of another screen.
    if (Hub().MState == MenuState::Gacha)
        Hub().Transition(MenuState::Menu);
    SoundSFX::PlayCancelSFXButton();
}

void IAPShopManager::RefreshPrice()
{
    const IAPManager& store = *Hub().IAPManager;
    for (const auto& [id, card] : cards) {
        // Dereferenced without a test: the ids in cards were taken from this same catalogue, so
        // the lookup finds them.
        const StoreProduct& item = *StoreCatalogue::Get().Find(id);
        card->Get<ui::Label>("Price").SetText(store.LocalizedPrize(id));
        if (item.pass == StorePass::None)
            continue;
        card->Get<ui::Label>("Title").SetText(Translated(item.name));
        card->Get<ui::Label>("Text").SetText(Translated(item.text));
        card->Get("Owned").SetActive(store.IsItemPurchased(id));
        card->Get("Activated").SetActive(store.VIP_Pass() && item.pass == StorePass::Offer);
    }
    Hub().popUpOffersManager->Dress(*screen);
}

void IAPShopManager::OnCard(const std::string& product)
{
    GameManager& hub = Hub();
    // Tested before Locked, which is also true for an offer while offline: this way the player is
    // told the reason instead of only hearing the alert sound.
    if (hub.internetOFF()) {
        hub.notification->AlertNotification("Connection Failure");
        return SoundSFX::PlayAlertSFXButton();
    }
    if (hub.IAPManager->IsItemPurchased(product) || hub.popUpOffersManager->Locked(product))
        return SoundSFX::PlayAlertSFXButton();
    SoundSFX::PlaySFXButton();
    // The refresh goes along as a callback, so a pass just bought can show as owned without
    // reopening the store.
    hub.IAPManager->BuyProductID(product, [this] { RefreshPrice(); });
}

} // namespace torvask
