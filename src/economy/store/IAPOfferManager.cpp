/*
 * Runs the store's offers: it reads their terms, remembers when each one began and whether it has
 * popped up, draws the cards with their countdowns, and hands over what was bought. Load fills
 * offersData from the player's store and Save writes it back; the countdowns and the choice of a
 * pop-up both read it. While an offer is on screen, Frame calls Tick up to ten times a second, and
 * Tick either dresses the cards again or rewrites only the running times. A purchase goes out
 * through IAPManager and comes back through the grantOffer hook set in Created.
 */
#include "economy/store/IAPOfferManager.h"

#include "cars/CarModelData.h"
#include "data/Catalogue.h"
#include "data/GlobalUserData.h"
#include "data/HarluneConstantVariable.h"
#include "data/HarluneUtil.h"
#include "economy/loot/LootboxesGachaViewer.h"
#include "economy/loot/LootboxesVisualizer.h"
#include "economy/store/IAPManager.h"
#include "economy/store/IAPShopManager.h"
#include "economy/store/StoreCatalogue.h"
#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Widgets.h"
#include "hub/GameManager.h"
#include "hub/TimestampManager.h"
#include "platform/Platform.h"
#include "ui/audio/SoundSFX.h"
#include "ui/notification/Phrasebook.h"
#include "ui/panels/PanelManager.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <functional>
#include <nlohmann/json.hpp>

namespace torvask {

// Checks the terms while reading them, so later code can rely on them: each offer has a product in
// the catalogue and a bundle, and each pop-up names an offer in the list.
void Read(const ContentNode& node, OfferTerms& terms)
{
    for (const ContentNode& entry : node["offers"].Items()) {
        IAPOfferObj& offer = terms.offers.emplace_back();
        entry.Required("product", offer.skudId);
        const StoreProduct* product = StoreCatalogue::Get().Find(offer.skudId);
        if (!product || product->pass != StorePass::Offer)
            entry["product"].Fail("an offer sells a product of the store that is an offer");
        const std::string type = entry.Get<std::string>("type");
        if (type != "Limited" && type != "Reguler")
            entry["type"].Fail("an offer is \"Limited\" or \"Reguler\"");
        // The check above leaves only two spellings, so whatever is not "Limited" is "Reguler".
        offer.type = type == "Limited" ? IAPOfferType::Limited : IAPOfferType::Reguler;
        entry.Required("discount", offer.discount);
        entry.Required("hours", offer.hour);
        if (offer.discount < 0 || offer.discount >= 100 || offer.hour <= 0)
            entry.Fail("a discount is 0 to 99 percent, and an offer lasts an hour or more");
        offer.loot = &Catalogue::Get().BundleAt(entry["bundle"]);
    }
    // Read after the offers, because each pop-up is looked up among them.
    for (const ContentNode& entry : node["popUps"].Items()) {
        OfferPopUp& popUp = terms.popUps.emplace_back();
        entry.Required("offer", popUp.offer);
        if (!terms.Find(popUp.offer))
            entry["offer"].Fail("no offer sells that product");
        entry.Required("from", popUp.from);
        entry.Required("to", popUp.to);
    }
}

namespace {

const Tuning<OfferTerms> terms("data/economy/offers.json");

// The cents are padded to two digits: 1205 becomes "12.05" and 500 becomes "5.00".
std::string Money(std::int64_t cents)
{
    return fmt::format("{}.{:02}", cents / 100, cents % 100);
}

} // namespace

const OfferTerms& OfferTerms::Get()
{
    return *terms;
}

// Returns a pointer into the offers list, or null for a product that no offer sells. The pointer
// is good only as long as that list is left alone.
const IAPOfferObj* OfferTerms::Find(std::string_view product) const
{
    const auto found = std::ranges::find(offers, product, &IAPOfferObj::skudId);
    return found == offers.end() ? nullptr : &*found;
}

// Takes all or nothing: one entry with a missing or mistyped field refuses the whole text, and
// Load then starts the offers anew. An empty object is valid and gives an empty map.
std::optional<std::map<std::string, Offer>> ReadOffers(std::string_view json)
{
    // With exceptions turned off, text that does not parse gives a discarded value, which is not
    // an object and so fails the next test.
    const auto document = nlohmann::json::parse(json, nullptr, false);
    if (!document.is_object())
        return std::nullopt;
    std::map<std::string, Offer> offers;
    for (const auto& [id, entry] : document.items()) {
        // The order of the tests matters: a const JSON object must not be indexed with a key it
        // lacks, so `contains` comes before each lookup.
        if (!entry.is_object() || !entry.contains("timeOpen") || !entry["timeOpen"].is_number_integer() ||
            !entry.contains("isPoped") || !entry["isPoped"].is_boolean())
            return std::nullopt;
        offers[id] = {entry["timeOpen"].get<std::int64_t>(), entry["isPoped"].get<bool>()};
    }
    return offers;
}

// The map is sorted by id and the ordered document keeps the order of insertion, so the same
// offers always give the same text. ReadOffers expects exactly these two fields.
std::string WriteOffers(const std::map<std::string, Offer>& offers)
{
    nlohmann::ordered_json document = nlohmann::ordered_json::object();
    for (const auto& [id, offer] : offers)
        document[id] = {{"timeOpen", offer.timeOpen}, {"isPoped", offer.isPoped}};
    return document.dump(2);
}

namespace {

/// The countdown's text, written into a buffer that lives on the stack.
void WriteOfferTimer(fmt::memory_buffer& out, float seconds)
{
    // Everything is derived from whole hundredths, so the parts cannot disagree through rounding.
    // 93784.5 seconds give 9378450 hundredths and 93784 whole seconds, shown as "1Days,
    // 02:03:04.50". Negative time counts as zero.
    const auto hundredths = static_cast<long long>(std::max(seconds, 0.0f) * 100);
    const long long whole = hundredths / 100;
    const long long days = whole / 86400;
    const long long hours = whole / 3600 % 24;
    const long long minutes = whole / 60 % 60;
    const long long secs = whole % 60;
    const long long cents = hundredths % 100;
    if (days < 1)
        fmt::format_to(fmt::appender(out), "[b][i]      {:02}:{:02}:{:02}.{:02}[i][b]", hours, minutes, secs, cents);
    else
        fmt::format_to(fmt::appender(out), "[b][i]{}Days, {:02}:{:02}:{:02}.{:02}[i][b]", days, hours, minutes, secs,
                       cents);
}

} // namespace

std::string OfferTimerText(float seconds)
{
    fmt::memory_buffer out;
    WriteOfferTimer(out, seconds);
    return fmt::to_string(out);
}

std::int64_t PriceBeforeDiscount(std::int64_t cents, int discount)
{
    return cents + cents * discount / 100;
}

// Loads the pop-up and connects the offers to the screens, to the purchases and to the hub's
// start.
void IAPOfferManager::Created()
{
    GameManager& hub = Hub();
    popUp = &ui::Load("economy/offer_popup", *hub.panel->twPopUpOffers);
    popUp->OnClick("ClosePopUpOffers", [this] { Close(); });
    // Shared by the buy button and the card itself. It passes no action along, because the bundle
    // arrives through grantOffer whenever the store reports the purchase paid.
    const auto buy = [this] {
        if (!shown)
            return;
        if (Hub().internetOFF()) {
            Hub().notification->AlertNotification("Connection Failure");
            return SoundSFX::PlayAlertSFXButton();
        }
        // Asked again at the press, since the offer may have run out or been bought after the card
        // was drawn.
        if (Locked(shown->skudId))
            return SoundSFX::PlayAlertSFXButton();
        SoundSFX::PlaySFXButton();
        Hub().IAPManager->BuyProductID(shown->skudId);
    };
    popUp->OnClick("BuyOffer", buy);
    popUp->OnClick("PopUpCard", buy);
    // The back key closes the pop-up and is reported as kept.
    hub.screens.Add(Screen{.state = MenuState::PopUpOffers, .back = [this] {
                               Close();
                               return BackKey::Kept;
                           }});
    // Until these hooks are set, IAPManager has no way to reach the bundles.
    hub.IAPManager->grantOffer = [this](const std::string& product) { Grant(product); };
    hub.IAPManager->restoreOffer = [](const std::string& product) {
        if (const IAPOfferObj* offer = OfferTerms::Get().Find(product))
            Hub().popUpOffersManager->GeneratePurchasedItem(*offer->loot);
    };
    // The result tells the caller whether a pop-up was opened.
    hub.offerAtStart = [this] { return PopUpAtStart(static_cast<float>(Hub().time->timestamp)); };
}

// Brings offersData in line with both the saved text and the current terms, so an offer added to
// the terms later is registered on the next load while the others keep their opening times.
void IAPOfferManager::Load()
{
    if (store.Has(key)) {
        if (auto stored = ReadOffers(store.GetString(key))) {
            offersData = std::move(*stored);
        } else {
            // Kept aside; the offers start counting anew rather than never again.
            Log::Warning("The offers could not be read, and start anew");
            // Copies the stored value itself and not its text, so a value of an unexpected type is
            // kept as it was. This must happen before Save overwrites the key below.
            store.Set(fmt::format("{}.unreadable", key), *store.Get(key));
            offersData.clear();
        }
    }
    bool registered = false;
    for (const IAPOfferObj& offer : OfferTerms::Get().offers)
        if (!offersData.contains(offer.skudId)) {
            // The offer's time runs from this first registration, and it has not popped up yet.
            offersData[offer.skudId] = {Platform::Get().clock.Now().ticks, false};
            Log::Info("<color=yellow>Registering {}</color>", offer.skudId);
            registered = true;
        }
    if (registered || !store.Has(key))
        Save();
    RestoreOwned();
}

// Runs on each load and gives back only the car and its visuals; credits, blitz and parts are not
// touched.
void IAPOfferManager::RestoreOwned()
{
    for (const IAPOfferObj& offer : OfferTerms::Get().offers)
        if (Hub().IAPManager->IsItemPurchased(offer.skudId)) {
            GeneratePurchasedItem(*offer.loot);
            Log::Info("<color=green>Restore Purchased: {}</color>", offer.skudId);
        }
}

void IAPOfferManager::Save()
{
    store.SetString(key, WriteOffers(offersData));
}

bool IAPOfferManager::PopUpAtStart(float playtime)
{
    const auto& popUps = OfferTerms::Get().popUps;
    // A window includes its start and excludes its end: with 10 to 20, a playtime of 10 matches
    // and 20 does not. The first window that matches decides, even when its offer has already been
    // shown or bought, and later windows are not tried.
    for (std::size_t index = 0; index < popUps.size(); ++index)
        if (playtime >= popUps[index].from && playtime < popUps[index].to) {
            // Needed before the lookup below, which would otherwise see an empty entry and take
            // the offer for one that has not been shown.
            Load();
            if (offersData[popUps[index].offer].isPoped || Hub().IAPManager->IsItemPurchased(popUps[index].offer))
                return false;
            PopUpOffers(index);
            return true;
        }
    return false;
}

void IAPOfferManager::PopUpOffers(std::size_t index)
{
    const OfferPopUp& due = OfferTerms::Get().popUps.at(index);
    // Set before Dress, which leaves the pop-up as it is while no offer is chosen.
    shown = OfferTerms::Get().Find(due.offer);
    Dress(*popUp);
    Hub().Transition(MenuState::PopUpOffers);
    // Saved as soon as the pop-up opens, so it counts as shown even if the game is closed without
    // an answer.
    offersData[due.offer].isPoped = true;
    Save();
}

void IAPOfferManager::Close()
{
    // Does nothing in any other state, so a late call cannot pull the player out of another
    // screen.
    if (Hub().MState == MenuState::PopUpOffers)
        Hub().Transition(MenuState::Menu);
}

// Seconds left, never below zero. Zero also stands for not known: no such offer, not registered
// yet, no connection, or no network time so far.
float IAPOfferManager::Countdown(const std::string& product) const
{
    const IAPOfferObj* offer = OfferTerms::Get().Find(product);
    const auto data = offersData.find(product);
    if (!offer || data == offersData.end() || Hub().internetOFF() || Hub().netTimeIsNotReady())
        return 0;
    return std::max(0.0f, HarluneUtil::TimeDataInternet(data->second.timeOpen, offer->hour, Hub().netTime()));
}

// True when the offer cannot be bought. Only a limited offer is bound to its time, and as an
// unknown countdown is zero, it is locked as well while the time cannot be read. A "Reguler" offer
// stays open until it is owned.
bool IAPOfferManager::Locked(const std::string& product) const
{
    const IAPOfferObj* offer = OfferTerms::Get().Find(product);
    if (!offer)
        return false;
    if (Hub().IAPManager->IsItemPurchased(product))
        return true;
    return offer->type == IAPOfferType::Limited && Countdown(product) < 1;
}

void IAPOfferManager::Dress(ui::Widget& layout)
{
    // Any layout other than the pop-up is taken for the store's and remembered. Frame has nothing
    // to tick in the store until this has happened once.
    if (&layout != popUp)
        storeScreen = &layout;
    if (&layout == popUp) {
        if (shown)
            DressCard(layout.Get("PopUpCard"), *shown);
        return;
    }
    // The store's layout must have a widget named after each offer's product.
    for (const IAPOfferObj& offer : OfferTerms::Get().offers)
        DressCard(layout.Get(offer.skudId), offer);
}

// The word that stands in place of the running time, or null while the time should run. The order
// decides what shows when several apply: an owned offer says so even without a connection. The
// limit of one second is the same as in Locked.
const char* IAPOfferManager::CountdownWord(const IAPOfferObj& offer, float left) const
{
    if (Hub().IAPManager->IsItemPurchased(offer.skudId))
        return "Purchased";
    if (Hub().internetOFF())
        return "Couldn't Reach Server";
    if (offer.type == IAPOfferType::Limited && left < 1)
        return "Offer ended";
    return nullptr;
}

// Fills in everything on one card. The pop-up's card goes through here too, followed by the texts
// that only the pop-up has.
void IAPOfferManager::DressCard(ui::Widget& card, const IAPOfferObj& offer) const
{
    const IAPManager& shop = *Hub().IAPManager;
    // Dereferenced without a test because Read accepted the offer only after finding its product
    // in the catalogue.
    const StoreProduct& item = *StoreCatalogue::Get().Find(offer.skudId);
    const LootReward& loot = *offer.loot;
    card.Get<ui::Label>("Title").SetText(Translated(item.name));
    if (loot.prizeCar.car) {
        const CarModelData& art = CarModelData::Of(loot.prizeCar.car->carId);
        const int kit = loot.prizeCar.visualPacks.empty()
                            ? 0
                            : static_cast<int>(loot.prizeCar.visualPacks.back().visualKitTierUnlock);
        // Without a livery for that kit, or with a kit number past the end of the list, the card
        // shows the car's own thumbnail.
        const bool hasArt = kit < std::ssize(art.kits) && !art.kits[static_cast<std::size_t>(kit)].liveries.empty();
        card.Get<ui::Sprite>("Picture").SetImage(hasArt ? art.kits[static_cast<std::size_t>(kit)].liveries.back().thumb
                                                        : art.thumb);
    }
    const std::string kits = loot.prizeCar.car ? fmt::format("{} + {} {}", loot.prizeCar.car->carName,
                                                             loot.prizeCar.visualPacks.size(), Translated("body kits"))
                                               : "";
    card.Get<ui::Label>("Text").SetText(fmt::format("{}\n[FFF800]{}[-] {}, [19E3FF]{}[-] blitz", kits,
                                                    loot.rewardCredit, Translated("credit"), loot.rewardBlitz));
    card.Get("Discount").SetActive(offer.discount > 0);
    card.Get<ui::Label>("DiscountLabel").SetText(fmt::format("-{}%", offer.discount));
    const bool owned = shop.IsItemPurchased(offer.skudId);
    const float left = Countdown(offer.skudId);
    card.Get("Countdown").SetActive(true);
    const char* word = CountdownWord(offer, left);
    card.Get<ui::Label>("CountdownLabel").SetText(word ? Translated(word) : OfferTimerText(left));
    // While the store has no data for the product, the price labels keep what they showed.
    // CardsState includes this condition, so the card is dressed again once the data arrives.
    if (const Product* product = shop.ProductData(offer.skudId)) {
        card.Get("OldPrice").SetActive(offer.discount > 0);
        card.Get<ui::Label>("OldPriceLabel")
            .SetText(
                fmt::format("{} {}", product->isoCode, Money(PriceBeforeDiscount(product->cents, offer.discount))));
        card.Get<ui::Label>("Price").SetText(product->priceText);
    }
    card.Get("Owned").SetActive(owned);
    card.Get("Activated").SetActive(shop.VIP_Pass());
    // Compares addresses, so the extra texts are filled in only when the pop-up's own card is
    // being dressed.
    if (&card == &popUp->Get("PopUpCard")) {
        popUp->Get<ui::Label>("Name").SetText(Translated(item.name));
        popUp->Get<ui::Label>("Headline")
            .SetText(Translated(offer.type == IAPOfferType::Limited ? "Limited time offer" : "Special offer"));
        popUp->Get<ui::Label>("Credit/Label").SetNumber(loot.rewardCredit);
        popUp->Get<ui::Label>("Blitz/Label").SetNumber(loot.rewardBlitz);
        // Counts pieces and not lines: two lines with quantities 2 and 1 read "3 parts".
        int parts = 0;
        for (const Loot& line : loot.loot)
            parts += line.quantity;
        popUp->Get<ui::Label>("Contents")
            .SetText(fmt::format("{}\n{} {}", kits, parts, Translated(parts == 1 ? "part" : "parts")));
        popUp->Get<ui::Label>("BuyOffer/Label").SetText(shop.LocalizedPrize(offer.skudId));
    }
}

void IAPOfferManager::Frame()
{
    // The countdowns run while they are seen; a tenth of a second is as fine as the eye follows.
    const bool inStore = Hub().MState == MenuState::Gacha && storeScreen;
    const bool inPopUp = Hub().MState == MenuState::PopUpOffers;
    if (!inStore && !inPopUp)
        return;
    // Real time adds up across frames until a tenth of a second has passed, then starts again from
    // zero.
    sinceDressed += Time::RealDelta();
    if (sinceDressed < 0.1f)
        return;
    sinceDressed = 0;
    Tick(inPopUp ? *popUp : *storeScreen);
}

std::uint64_t IAPOfferManager::CardsState(const ui::Widget& layout) const
{
    // Everything a card shows, apart from its countdown's figures: a change here dresses the cards again.
    const IAPManager& shop = *Hub().IAPManager;
    // The layout and the chosen offer are part of the value, so moving between store and pop-up,
    // or to another offer, dresses the cards again. Multiplying by 31 before each addition makes
    // the order of the flags count; the unsigned overflow simply wraps.
    std::uint64_t state = std::hash<const void*>{}(&layout) ^ std::hash<const void*>{}(shown);
    state = state * 31 + static_cast<std::uint64_t>(Hub().userData->language());
    state = state * 31 + (Hub().internetOFF() ? 1 : 0);
    state = state * 31 + (shop.VIP_Pass() ? 1 : 0);
    for (const IAPOfferObj& offer : OfferTerms::Get().offers) {
        state = state * 31 + (shop.IsItemPurchased(offer.skudId) ? 1 : 0);
        // Only whether the time is up goes in, not the time itself, which would change the value
        // at every tick.
        state = state * 31 + (offer.type == IAPOfferType::Limited && Countdown(offer.skudId) < 1 ? 1 : 0);
        state = state * 31 + (shop.ProductData(offer.skudId) ? 1 : 0);
    }
    return state;
}

// Dressing touches many labels and pictures, so it is done only when the state has changed.
// Whatever decides CountdownWord must therefore be part of CardsState, or a card would keep an
// outdated word.
void IAPOfferManager::Tick(ui::Widget& layout)
{
    const std::uint64_t state = CardsState(layout);
    if (state != dressedState) {
        dressedState = state;
        return Dress(layout);
    }
    // Only the running countdowns move.
    const auto count = [this](ui::Widget& card, const IAPOfferObj& offer) {
        const float left = Countdown(offer.skudId);
        // The word was already written when the card was dressed, and must not be overwritten by
        // figures.
        if (CountdownWord(offer, left))
            return;
        fmt::memory_buffer text;
        WriteOfferTimer(text, left);
        card.Get<ui::Label>("CountdownLabel").SetText({text.data(), text.size()});
    };
    if (&layout == popUp) {
        if (shown)
            count(layout.Get("PopUpCard"), *shown);
        return;
    }
    for (const IAPOfferObj& offer : OfferTerms::Get().offers)
        count(layout.Get(offer.skudId), offer);
}

// Reached from IAPManager before it writes the transaction's mark, so what is put in the record
// here is covered by the same save.
void IAPOfferManager::Grant(const std::string& product)
{
    const IAPOfferObj* offer = OfferTerms::Get().Find(product);
    if (!offer)
        return Log::Warning("No offer sells {}", product);
    Log::Info("<color=yellow>Reedem Prize : {}</color>", product);
    GeneratePurchasedItem(*offer->loot);
    // The bundle is the player's from now on: the save that follows the grant pays it, and the gift box and its
    // reveal only show it.
    // Bought from its pop-up, the offer's box opens over the main menu.
    if (Hub().MState == MenuState::PopUpOffers)
        Hub().CheckMenuState(MenuState::Menu);
    LootboxesGachaViewer& viewer = *Hub().gachaViewer;
    viewer.Reserve(*offer->loot);
    viewer.visual = LootboxesGachaViewer::GachaVisual::GachaShop;
    // Read after the pop-up has been left, so the viewer returns to the store when the purchase
    // was made there and to the main menu in any other case.
    viewer.defaultState = Hub().MState == MenuState::Gacha ? MenuState::Gacha : MenuState::Menu;
    LootboxesVisualizer& box = *Hub().lootboxVisualizer;
    // Captures the pointer to the bundle and not the offer, since the reveal runs only when the
    // box's animation has finished.
    box.OnAnimationFinishedEvent.push_back([loot = offer->loot] {
        Log::Info("<color=cyan>Show Prize : {}</color>", loot->id);
        Hub().gachaViewer->CommenceView(*loot);
    });
    box.InitViewIAPBoxes(LootBoxType::None);
    Save();
}

void IAPOfferManager::GeneratePurchasedItem(const LootReward& reward) const
{
    const CarObjStat* car = reward.prizeCar.car;
    if (!car)
        return;
    User& record = Hub().userData->data;
    if (!record.cars.Find(car->carId))
        Hub().carGifts.give(*car);
    if (!reward.prizeCar.unlockVisual)
        return;
    CarAttributes& saved = record.cars[car->carId];
    for (const VisualPack& pack : reward.prizeCar.visualPacks) {
        const int stage = HarluneConstantVariable::KitIndex(static_cast<int>(pack.visualKitTierUnlock));
        saved.AddUnlockedVisualStage(stage);
        const auto& liveries = car->requirement.LiveriesOf(stage);
        for (const Livery& livery : pack.liveryUnlock) {
            const auto position = std::ranges::find(liveries, livery.matLivery, &Livery::matLivery);
            if (position != liveries.end())
                saved.AddUnlockedLivery(
                    car->requirement.LiveryIndex(stage, static_cast<int>(position - liveries.begin())));
        }
    }
}

} // namespace torvask
