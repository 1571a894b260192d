/*
 * Runs the kit shop and the livery shop: it lists the cards, shows choices on the car in the
 * workshop, and sells and applies them. The fields kitIndex, liveryPosIndex and liveryIndex hold
 * the current choice, and the prompts' answers act on them later. Kits are paid for through the
 * requirement panel, while liveries go straight to a prompt. ApplyVisual and ApplyLivery change
 * the saved car; the preview methods change only what the workshop displays.
 */
#include "garage/visual/VisualManager.h"

#include "cars/CarModelData.h"
#include "data/User.h"
#include "engine/ui/Widgets.h"
#include "garage/GarageContext.h"
#include "garage/display/VehicleContainer.h"
#include "garage/upgrades/ShopMenuManager.h"
#include "ui/audio/SoundSFX.h"
#include "ui/panels/PanelManager.h"

namespace torvask {

namespace {

/// Empties the page's list of cards, and returns the blank one to make new cards from.
const ui::Widget& ClearCards(const ui::Widget& page)
{
    page.Get("List").DestroyClones();
    page.Get<ui::ScrollView>("Scroll").SetOffset(0);
    return page.Get("List/Card");
}

} // namespace

void VisualManager::Created()
{
    visualPage = &ui::Load("garage/kits", *Hub().panel->twShop);
    liveryPage = &ui::Load("garage/liveries", *Hub().panel->twShop);
    Hub().notification->OnProceed(PromptType::Visual, [this] { ProceedVisual(); });
    Hub().notification->OnProceed(PromptType::Livery, [this] { ProceedLivery(); });
}

bool VisualManager::previousStageUnlocked(int stage)
{
    // Stage 2 needs stage 1. Stage 0 has none before it, so max turns -1 into 0 and the stage is
    // checked against itself.
    return SavedCar().visualUpgrades.contains(std::max(stage - 1, 0));
}

bool VisualManager::CheckLiveryStat(int globalIndex)
{
    const std::map<int, bool>& owned = SavedCar().livery;
    const auto entry = owned.find(globalIndex);
    // A livery counts as owned only if its entry exists and is true; looking it up adds no entry
    // to the saved car.
    return entry != owned.end() && entry->second;
}

bool VisualManager::StageUnlocked() const
{
    return SavedCar().visualUpgrades.contains(kitIndex);
}

std::optional<Cost> VisualManager::StageCost() const
{
    return KitCost(SavedCarStat(), kitIndex, ShopPricing());
}

void VisualManager::RefreshVisualData()
{
    const int worn = RecordOf(SavedCarStat()).visualStageIndex;
    // A worn index outside the car's kits falls back to 0: with four kits, 3 is kept and 4 becomes
    // 0. A kit that was only selected is forgotten here.
    kitIndex = worn >= 0 && worn < SavedCarStat().visualUpgradeAbility ? worn : 0;
}

void VisualManager::OpenVisualShop()
{
    RefreshVisualData();
    Hub().vehicleContainer->InitVisual(PlayerRecord().indexCar, kitIndex);
    // The items point at cards, so they are dropped before ClearCards destroys those cards.
    stage.clear();
    const ui::Widget& blank = ClearCards(*visualPage);
    for (int index = 0; index < SavedCarStat().visualUpgradeAbility; ++index) {
        stage.emplace_back(blank, index);
        if (index == kitIndex)
            visualPage->Get<ui::ScrollView>("Scroll").ScrollTo(*stage.back().card);
    }
    InitStageButtons();
    Loaded = true;
}

void VisualManager::InitStageButtons()
{
    for (const VisualIndexItem& item : stage)
        item.Init();
}

void VisualManager::ChooseVisualStage()
{
    if (kitIndex == SavedCar().visualStageIndex)
        return;
    // A kit that is not owned goes to the requirement panel, and nothing on the saved car changes
    // until it is paid for.
    if (!StageUnlocked())
        return Hub().shopMenu->OpenRequirementVisual();
    ApplyVisual();
    SoundSFX::PlayServoSFX();
    Hub().SaveGame(false);
}

// Switched on, this shows the selected kit; switched off, it returns to the saved one. The saved
// livery position is used in both cases, and nothing is written to the car.
void VisualManager::PreviewKit(bool on)
{
    const CarAttributes& car = SavedCar();
    Hub().vehicleContainer->InitVisualLiveryPreview(PlayerRecord().indexCar, on ? kitIndex : car.visualStageIndex,
                                                    car.liveryIndexPos);
}

void VisualManager::ApplyVisual()
{
    // The saved car is changed first, because PreviewKit(false) and the cards below read the kit
    // and the unlocked stages from it.
    SavedCar().UpgradeVisualTier(kitIndex);
    SavedCar().AddUnlockedVisualStage(kitIndex);
    Hub().vehicleContainer->InitVisual(PlayerRecord().indexCar, kitIndex);
    // The livery position carries over to the new kit: the workshop shows it as it will race.
    PreviewKit(false);
    liveryIndex = 0;
    InitStageButtons();
    Hub().notification->VehicleNotification({VehicleNotificationType::Visual, std::to_string(kitIndex)});
}

// Used before the prompt and again after the yes, so a kit that has been bought meanwhile or can
// no longer be paid for is refused. When it returns true, StageCost is known to hold a price,
// which lets the callers dereference it.
bool VisualManager::MayBuyStage() const
{
    if (StageUnlocked() || !previousStageUnlocked(kitIndex))
        return false;
    if (const std::optional<Cost> cost = StageCost())
        return Checkout::Check(*cost);
    Hub().notification->AlertNotification("requirement parts obj null");
    SoundSFX::PlayAlertSFXButton();
    return false;
}

void VisualManager::BuyVisualUpgrade()
{
    if (!ShopsAreBusy() && MayBuyStage())
        Checkout::Ask(PromptType::Visual, "Are you sure to proceed ?", Hub().shopMenu->Subject(*StageCost()));
}

void VisualManager::ProceedVisual()
{
    // Closed before the check, so that a refusal also leaves the panel shut and the car back in
    // its saved kit.
    Hub().shopMenu->CloseRequirement();
    if (!MayBuyStage())
        return;
    Checkout::Pay(*StageCost());
    ApplyVisual();
    Hub().events.Send(UpgradeApplied{.kind = UpgradeKind::Visual});
    Hub().shopMenu->CheckFullyUpgradedCar();
    Hub().SaveGame(false);
}

void VisualManager::OpenLiveryShop()
{
    // Clears the choice left from an earlier visit, which belonged to whichever kit was worn then.
    liveryIndex = liveryPosIndex = 0;
    RefreshVisualData();
    Hub().vehicleContainer->InitVisual(PlayerRecord().indexCar, kitIndex);
    liverys.clear();
    const ui::Widget& blank = ClearCards(*liveryPage);
    for (int position = 0; position < std::ssize(SavedCarStat().requirement.LiveriesOf(kitIndex)); ++position)
        liverys.emplace_back(blank, kitIndex, position);
    // A kit's first livery comes with it.
    SavedCar().AddUnlockedLivery(SavedCarStat().requirement.LiveryIndex(kitIndex, 0));
    // Comes after the first livery is unlocked, since each card reads its ownership as it is
    // filled. The saved position is marked as shown, not the position reset above.
    InitLiveryButtons(SavedCar().liveryIndexPos);
    Loaded = true;
}

void VisualManager::InitLiveryButtons(int shownPosition)
{
    for (const LiveryIndexItem& item : liverys)
        item.Init(shownPosition);
}

void VisualManager::CloseLiveryShop()
{
    Hub().vehicleContainer->SpawnVehicleStart(PlayerRecord().indexCar);
}

void VisualManager::ChooseLivery(int position, int globalIndex, bool preview)
{
    if (ShopsAreBusy())
        return;
    // Both numbers are kept because they serve different ends: the position finds the art and
    // price within the kit, and the global index finds ownership. They are set before the prompt,
    // as ProceedLivery reads them when the answer comes.
    liveryPosIndex = position;
    liveryIndex = globalIndex;
    // Ownership is tested first, so an owned livery is worn whatever preview says.
    if (CheckLiveryStat(liveryIndex))
        ApplyLivery();
    else if (preview)
        PreviewLivery();
    else
        Checkout::Ask(PromptType::Livery, "Are you sure to buy this livery ?", LiverySubject());
    SoundSFX::PlaySFXButton();
}

void VisualManager::ApplyLivery()
{
    SavedCar().SetLiveryIndex(liveryPosIndex);
    // Also records the ownership of a livery just bought; for one already owned it changes
    // nothing.
    SavedCar().livery[liveryIndex] = true;
    Hub().vehicleContainer->InitVisualLivery(PlayerRecord().indexCar, kitIndex, liveryPosIndex);
    InitLiveryButtons(liveryPosIndex);
    SoundSFX::PlayServoSFX();
    Hub().SaveGame(false);
}

void VisualManager::PreviewLivery()
{
    Hub().vehicleContainer->InitVisualLiveryPreview(PlayerRecord().indexCar, kitIndex, liveryPosIndex);
    // Moves only the shown mark. The saved position stays, and the game is not saved.
    InitLiveryButtons(liveryPosIndex);
    SoundSFX::PlayServoSFX();
}

PromptSubject VisualManager::LiverySubject() const
{
    const Livery& livery = SavedCarStat().requirement.LiveriesOf(kitIndex).at(static_cast<std::size_t>(liveryPosIndex));
    const std::vector<KitArt>& kits = CarModelData::Of(SavedCarStat().carId).kits;
    const std::vector<LiveryArt>& arts = kits[EntryOrFirst(kits, kitIndex)].liveries;
    const LiveryArt& art = arts[EntryOrFirst(arts, liveryPosIndex)];
    // A livery is priced in blitz alone.
    return Checkout::Subject(art.name, art.thumb, {.blitz = livery.GetPrice(ShopPricing())});
}

void VisualManager::ProceedLivery()
{
    // A second yes for the same livery stops here and is not charged again.
    if (CheckLiveryStat(liveryIndex))
        return;
    const Livery& livery = SavedCarStat().requirement.LiveriesOf(kitIndex).at(static_cast<std::size_t>(liveryPosIndex));
    const Cost cost{.blitz = livery.GetPrice(ShopPricing())};
    // Payment comes first and may be refused; the livery is then neither unlocked nor worn, and
    // the player is told why.
    if (const std::optional<Refusal> refused = Checkout::Pay(cost))
        return Checkout::Tell(*refused, cost);
    ApplyLivery();
}

} // namespace torvask
