/*
 * Makes and fills the cards for kits and liveries, and turns clicks on them into calls to
 * VisualManager. Both kinds of card go through Dress, so their lock, worn, owned and sale marks
 * follow the same rules. The items hold plain pointers to cloned widgets, so they must be dropped
 * when the page's clones are destroyed.
 */
#include "garage/visual/VisualItems.h"

#include "cars/CarModelData.h"
#include "engine/ui/Widgets.h"
#include "garage/GarageContext.h"
#include "garage/upgrades/ShopMenuManager.h"
#include "garage/visual/VisualManager.h"
#include "ui/audio/SoundSFX.h"

namespace torvask {

namespace {

const KitArt& ArtOfKit(int stage)
{
    const std::vector<KitArt>& kits = CarModelData::Of(SavedCarStat().carId).kits;
    return kits[EntryOrFirst(kits, stage)];
}

const LiveryArt& ArtOfLivery(int stage, int position)
{
    const std::vector<LiveryArt>& liveries = ArtOfKit(stage).liveries;
    return liveries[EntryOrFirst(liveries, position)];
}

// The strings are references, so a look should last no longer than the call to Dress that it is
// built for.
struct CardLook {
    const std::string& name;
    const std::string& picture;
    bool ready;
    bool owned;
    bool worn;
};

void Dress(const ui::Widget& card, const CardLook& look)
{
    card.Get<ui::Label>("Name").SetText(look.name);
    auto& picture = card.Get<ui::Sprite>("Picture");
    picture.SetImage(look.picture);
    picture.alpha = look.ready ? 1 : 0.5f;
    card.Get("Lock").SetActive(!look.ready);
    // Of these three marks exactly one shows. A car may wear a position that it does not own, and
    // that card is still marked for sale.
    card.Get("Worn").SetActive(look.worn && look.owned);
    card.Get("Owned").SetActive(look.owned && !look.worn);
    card.Get("ForSale").SetActive(!look.owned);
}

} // namespace

VisualIndexItem::VisualIndexItem(const ui::Widget& blank, int stage) : card(&blank.Clone()), indexPos(stage)
{
    // The callback keeps a copy of the item, so it does not depend on where the vector stores the
    // original. The card and position are already set when the copy is made.
    card->OnClick("ChooseVisualStage", [item = *this] { item.Click(); });
}

void VisualIndexItem::Init() const
{
    const CarAttributes& car = SavedCar();
    const bool worn = car.visualStageIndex == indexPos;
    // The picture uses the livery position that the car wears now, since that position is kept
    // when the kit changes.
    Dress(*card, {ArtOfKit(indexPos).name, ArtOfLivery(indexPos, car.liveryIndexPos).thumb,
                  VisualManager::previousStageUnlocked(indexPos), car.visualUpgrades.contains(indexPos), worn});
    card->Get("Shown").SetActive(worn);
    card->Get<ui::Label>("Caption").Fill(indexPos);
    card->Get<ui::Label>("Cost").SetNumber(KitCost(SavedCarStat(), indexPos, ShopPricing()).value_or(Cost()).credit);
}

void VisualIndexItem::Click() const
{
    // The stage must not change under a purchase.
    if (ShopsAreBusy() || Hub().shopMenu->IsRequirementOpen())
        return;
    // Handed over first, because ChooseVisualStage takes no argument and works on the manager's
    // kitIndex.
    Hub().visualManager->SetKitIndex(indexPos);
    if (VisualManager::previousStageUnlocked(indexPos))
        return Hub().visualManager->ChooseVisualStage();
    Hub().notification->AlertNotification("Previous Stage Wasnt Unlocked Yet!");
    SoundSFX::PlayAlertSFXButton();
}

LiveryIndexItem::LiveryIndexItem(const ui::Widget& blank, int stage, int position)
    : card(&blank.Clone()), kit(stage), liveryIndexPos(position),
      liveryIndex(SavedCarStat().requirement.LiveryIndex(stage, position))
{
    card->OnClick("ChooseLivery", [item = *this] { item.OnClick(); });
    card->OnClick("Buy", [item = *this] { item.Buy(); });
}

void LiveryIndexItem::Init(int shownPosition) const
{
    const LiveryArt& art = ArtOfLivery(kit, liveryIndexPos);
    // Worn compares positions within the kit, whereas ownership is looked up by the number that
    // runs through all the lists.
    Dress(*card, {art.name, art.thumb, isUnlocked(), isUnlocked(), SavedCar().liveryIndexPos == liveryIndexPos});
    // While a locked livery is tried on, this mark moves to it, but the worn mark stays with the
    // saved one.
    card->Get("Shown").SetActive(shownPosition == liveryIndexPos);
    card->Get<ui::Label>("Caption").Fill(liveryIndexPos + 1);
    const Livery& livery = SavedCarStat().requirement.LiveriesOf(kit).at(static_cast<std::size_t>(liveryIndexPos));
    card->Get<ui::Label>("Cost").SetNumber(livery.GetPrice(ShopPricing()));
}

bool LiveryIndexItem::isUnlocked() const
{
    return VisualManager::CheckLiveryStat(liveryIndex);
}

void LiveryIndexItem::OnClick() const
{
    Hub().visualManager->ChooseLivery(liveryIndexPos, liveryIndex, !isUnlocked());
}

void LiveryIndexItem::Buy() const
{
    // With preview off, a livery that is not owned leads to the purchase prompt; one that is owned
    // is simply worn.
    Hub().visualManager->ChooseLivery(liveryIndexPos, liveryIndex, false);
}

} // namespace torvask
