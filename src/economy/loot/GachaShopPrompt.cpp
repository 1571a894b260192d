/*
 * Sells loot boxes from a list of offers read from a JSON file. FillShop turns the offers into
 * cards, a tap on a card calls Init, and Init stores the price and type that Unlock and
 * UnlockWithKey later act on. Both check, take the payment and end in OpenBox, which passes the
 * type to the loot-box viewer and closes the prompt. The chance view has an open flag of its own,
 * because a shop card can show it without the prompt.
 */
#include "economy/loot/GachaShopPrompt.h"

#include "data/Catalogue.h"
#include "data/EnumContent.h"
#include "data/EnumNames.h"
#include "data/GlobalUserData.h"
#include "data/LootBoxArt.h"
#include "economy/loot/DropChances.h"
#include "economy/loot/LootboxesVisualizer.h"
#include "engine/core/Log.h"
#include "engine/ui/Widgets.h"
#include "hub/GameManager.h"
#include "hub/ScreenRegistry.h"
#include "ui/audio/SoundSFX.h"
#include "ui/notification/NotificationManager.h"
#include "ui/notification/Phrasebook.h"
#include "ui/panels/CurrencyManager.h"
#include "ui/panels/PanelManager.h"
#include "ui/services/AnalyticEventManager.h"

namespace torvask {

static void Read(const ContentNode& node, GachaShopPrompt::BoxOffer& offer)
{
    node.Required("type", offer.type);
    node.Required("blitz", offer.blitz);
    // The offer keeps the address of the catalogue's bundle, not a copy, so the bundle must
    // outlive the offer.
    offer.chances = &Catalogue::Get().BundleAt(node["chances"]);
    if (offer.type == LootBoxType::None)
        node["type"].Fail("a box on sale has a kind");
}

namespace {

const Tuning<std::vector<GachaShopPrompt::BoxOffer>> offers("data/rewards/box_shop.json");

const char* Accent(LootBoxType type)
{
    // The type's numeric value is the index, held at 3 at the most: a value of 7 picks "green"
    // too, rather than reading past the array.
    constexpr const char* grades[] = {"common", "rare", "epic", "green"};
    return grades[std::min<std::size_t>(static_cast<std::size_t>(type), 3)];
}

} // namespace

const char* KeyName(LootBoxType type)
{
    switch (type) {
    case LootBoxType::Common: return "common";
    case LootBoxType::Rare: return "rare";
    case LootBoxType::Epic: return "epic";
    default: return "";
    }
}

BoxRefusal MayBuyBox(const User& user, int blitzPrice)
{
    // A balance equal to the price is enough: 50 blitz pay for a box at 50, 49 do not.
    return user.blitz >= blitzPrice ? BoxRefusal::None : BoxRefusal::NotEnoughBlitz;
}

BoxRefusal MayOpenWithKey(const User& user, LootBoxType type)
{
    // A kind that the record has no entry for gives a null pointer, and is refused just like a
    // count of 0.
    const int* keys = user.lootboxKeys.Find(KeyName(type));
    return keys && *keys > 0 ? BoxRefusal::None : BoxRefusal::NoKey;
}

const std::vector<GachaShopPrompt::BoxOffer>& GachaShopPrompt::Offers()
{
    return *offers;
}

// Over every screen but the map, as the box it sells opens there too.
void GachaShopPrompt::Created()
{
    ui::Widget& parent = *Hub().panel->twLootReward;
    twParent = &ui::Load("rewards/box_prompt", parent);
    twChance = &ui::Load("rewards/drop_chances", parent);
    twParent->OnClick("Unlock", [this] { Unlock(); });
    twParent->OnClick("UnlockWithKey", [this] { UnlockWithKey(); });
    twParent->OnClick("CloseBoxPrompt", [this] { Close(); });
    twParent->OnClick("ShowChanceDetails", [this] { ShowChanceDetails(); });
    twChance->OnClick("HideChances", [this] { CloseChanceDetails(); });
    // Closes one layer per call. With both views open, the first call closes the chances, the
    // second the prompt, and a third returns false because nothing was left to close.
    Hub().screens.Add(Pane{.panel = "twLootReward", .close = [this] {
                               if (chancesOpen) {
                                   CloseChanceDetails();
                                   return true;
                               }
                               if (!open)
                                   return false;
                               Close();
                               return true;
                           }});
}

void GachaShopPrompt::FillShop(ui::Widget& shop)
{
    ui::Widget& boxes = shop.Get("Boxes");
    const ui::Widget& blank = boxes.Get("BuyLootbox");
    // Clones from an earlier fill go first, so that filling the same shop again does not double
    // its cards.
    boxes.DestroyClones();
    for (const BoxOffer& offer : Offers()) {
        ui::Widget& card = blank.Clone();
        card.accent = ui::NamedPaint(Accent(offer.type));
        card.Get<ui::Sprite>("Picture").SetImage(LootBoxImage("box", offer.type));
        card.Get<ui::Label>("Title").SetText(Translated(fmt::format("{} Boxes", NameOf(offer.type))));
        card.Get<ui::Label>("Price/Label").SetNumber(offer.blitz);
        // The offer is captured by value, so the tap does not depend on the loop's variable.
        // `this` is captured as well, so the prompt must outlive the cards.
        dynamic_cast<ui::Button&>(card).onClick = [this, offer] { Init(offer.blitz, offer.type); };
        card.OnClick("ChanceDetails", [this, type = offer.type] {
            Log::Info("Show Details");
            ShowChanceDetailsButton(type);
        });
    }
}

bool GachaShopPrompt::isOpen() const
{
    return open;
}

void GachaShopPrompt::Init(int price, LootBoxType type)
{
    // Unlock, UnlockWithKey and ShowChanceDetails take no arguments and read these two, so Init
    // has to run before the prompt's buttons are of use.
    blitzPrice = price;
    boxType = type;
    const User& user = Hub().userData->data;
    twParent->accent = ui::NamedPaint(Accent(type));
    twParent->Get<ui::Label>("BoxHeader").SetText(Translated(fmt::format("{} Boxes", NameOf(type))));
    twParent->Get<ui::Sprite>("Picture").SetImage(LootBoxImage("box", type));
    ui::Label& priceLabel = twParent->Get<ui::Label>("BlitzPrice/Label");
    priceLabel.SetNumber(price);
    // Grey only marks a price the player can't pay. The button still works, and Unlock answers the
    // tap with an alert.
    priceLabel.color = ui::NamedPaint(MayBuyBox(user, price) == BoxRefusal::None ? "white" : "#808080");
    ui::Widget& withKey = twParent->Get("UnlockWithKey");
    const int* keys = user.lootboxKeys.Find(KeyName(type));
    withKey.SetShown(MayOpenWithKey(user, type) == BoxRefusal::None);
    withKey.Get<ui::Label>("Label").Fill(keys ? *keys : 0);
    SoundSFX::PlaySFXButton();
    twParent->SetActive(true);
    twParent->PlayForward();
    open = true;
}

void GachaShopPrompt::Unlock()
{
    GlobalUserData& userData = *Hub().userData;
    // Asked again at the tap, since Init only coloured the label by the balance of that moment.
    if (MayBuyBox(userData.data, blitzPrice) != BoxRefusal::None) {
        SoundSFX::PlayAlertSFXButton();
        Hub().notification->AlertCurrency(ShopType::Blitz);
        return;
    }
    // Read ahead of the charge, because the currency display is given both the old and the new
    // balance.
    const int before = userData.Blitz();
    userData.DecreaseBlitz(blitzPrice);
    Hub().currency->SetBlitz(before, userData.Blitz());
    OpenBox(boxType, "Blitz");
}

void GachaShopPrompt::UnlockWithKey()
{
    User& user = Hub().userData->data;
    if (MayOpenWithKey(user, boxType) != BoxRefusal::None) {
        SoundSFX::PlayAlertSFXButton();
        return;
    }
    // The check above has found at least one key, so the count can't fall below 0.
    --user.lootboxKeys[KeyName(boxType)];
    OpenBox(boxType, "Key");
}

void GachaShopPrompt::OpenBox(LootBoxType type, const char* paidWith)
{
    Hub().lootboxVisualizer->InitViewGachaBoxes(type);
    AnalyticEventManager::SendLogEvent("Boxes", {{"Box Type", std::string(NameOf(type))}});
    Log::Info("Box bought with {}", paidWith);
    SoundSFX::PlaySFXButton();
    twParent->PlayReverse();
    open = false;
}

void GachaShopPrompt::Close()
{
    open = false;
    twParent->PlayReverse();
    SoundSFX::PlayCancelSFXButton();
}

void GachaShopPrompt::ShowChanceDetails()
{
    ShowChanceDetailsButton(boxType);
}

void GachaShopPrompt::ShowChanceDetailsButton(LootBoxType type)
{
    SoundSFX::PlaySFXButton();
    // There is no early exit, so of several offers of one type the last gives the chances. The
    // pointer is still null if no offer has matched so far, and then nothing opens.
    for (const BoxOffer& offer : Offers())
        if (offer.type == type)
            boxChanceData = offer.chances;
    if (!boxChanceData)
        return;
    ShowDropChances(*twChance, boxChanceData->chance);
    chancesOpen = true;
}

void GachaShopPrompt::CloseChanceDetails()
{
    // Only the view is emptied; boxChanceData keeps pointing to the bundle.
    chancesOpen = false;
    CloseDropChances(*twChance);
    SoundSFX::PlayCancelSFXButton();
}

} // namespace torvask
