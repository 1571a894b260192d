/*
 * Asks the player to confirm a purchase and hands the answer back to whoever asked. Created
 * installs the sheet as the platform's purchase hook; a request stores its callback and shows the
 * product, and the buttons or the back key end in Answer, which hides the sheet and calls it. The
 * stored callback doubles as the open flag, so the sheet counts as open exactly while an answer is
 * owed.
 */
#include "economy/store/StoreSheet.h"

#include "economy/store/StoreCatalogue.h"
#include "engine/ui/Widgets.h"
#include "hub/GameManager.h"
#include "platform/Platform.h"
#include "ui/audio/SoundSFX.h"
#include "ui/notification/Phrasebook.h"
#include "ui/panels/PanelManager.h"

namespace torvask {

void StoreSheet::Created()
{
    ui::Widget& panel = Hub().panel->Panel("twStoreSheet");
    root = &ui::Load("economy/store_sheet", panel);
    root->OnClick("ConfirmPurchase", [this] { Answer(true); });
    root->OnClick("CancelPurchase", [this] { Answer(false); });
    root->SetActive(false);
    Platform::Get().purchases.sheet = [this](const Product& product, std::function<void(bool)> then) {
        Open(product, std::move(then));
    };
    // The back key is Cancel, and nothing under the sheet hears it.
    Hub().screens.Add(Pane{.panel = "twStoreSheet", .close = [this] {
                               // False while closed tells the caller that the press was not used
                               // here.
                               if (!IsOpen())
                                   return false;
                               Answer(false);
                               return true;
                           }});
}

// The hook captures this, so it has to be cleared with the component; a later purchase would
// otherwise call into a destroyed sheet.
void StoreSheet::Destroyed()
{
    Platform::Get().purchases.sheet = nullptr;
}

void StoreSheet::Open(const Product& product, std::function<void(bool buy)> then)
{
    answer = std::move(then);
    // Null for a product the catalogue does not know. The sheet still opens, with the id as its
    // title, no description and the cart icon.
    const StoreProduct* item = StoreCatalogue::Get().Find(product.id);
    root->Get<ui::Label>("Product").SetText(Translated(item ? item->name : product.id));
    root->Get<ui::Label>("Description").SetText(item ? Translated(item->text) : "");
    root->Get<ui::Label>("Price").SetText(product.priceText);
    root->Get<ui::Label>("IsoCode").SetText(product.isoCode);
    const char* icon = "icons/cart";
    if (item) {
        // The order of these tests does not matter for catalogue products, since each grants
        // exactly one thing and so matches one branch.
        if (item->credit > 0)
            icon = "icons/credit";
        else if (item->blitz > 0)
            icon = "icons/blitz";
        else if (item->key == LootBoxType::Common)
            icon = "loot/box_common";
        else if (item->key == LootBoxType::Rare)
            icon = "loot/box_rare";
        else if (item->key == LootBoxType::Epic)
            icon = "loot/box_epic";
        else if (item->pass == StorePass::Vip)
            icon = "icons/crown";
        else if (item->pass == StorePass::NoAds)
            icon = "icons/play";
        else if (item->pass == StorePass::Offer)
            icon = "icons/car";
    }
    root->Get<ui::Sprite>("Icon").SetImage(icon);
    root->SetActive(true);
    root->PlayForward();
    SoundSFX::PlayNotificationSFX();
}

void StoreSheet::Answer(bool buy)
{
    // A second tap, or the back key after a button, finds no callback and does nothing, so one
    // request is answered once.
    if (!answer)
        return;
    root->SetActive(false);
    buy ? SoundSFX::PlaySFXButton() : SoundSFX::PlayCancelSFXButton();
    // Cleared first: the store may ask again from inside the answer.
    std::exchange(answer, nullptr)(buy);
}

} // namespace torvask
