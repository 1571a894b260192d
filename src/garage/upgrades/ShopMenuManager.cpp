/*
 * Builds and runs the panel that shows a price before a purchase, and the panel that lists the
 * tiers. The OpenRequirement methods record what is being bought in upgradeType and
 * performanceType, GenerateRequirementUI fills the panel from ShownCost, and ProceedUpgrade hands
 * over to the performance or the visual manager, which makes the sale. The field debt is shared by
 * the credit label, the choice of buttons and the advert's reward.
 */
#include "garage/upgrades/ShopMenuManager.h"

#include "cars/CarModelData.h"
#include "data/GlobalUserData.h"
#include "engine/core/Log.h"
#include "engine/ui/Widgets.h"
#include "garage/GarageContext.h"
#include "garage/upgrades/PerformanceManager.h"
#include "garage/visual/VisualManager.h"
#include "ui/audio/SoundSFX.h"
#include "ui/panels/CurrencyManager.h"
#include "ui/panels/PanelManager.h"

namespace torvask {

void ShopMenuManager::Created()
{
    twRequirement = &ui::Load("garage/requirement", *Hub().panel->twShop);
    // Read before a blitz line can enlarge the sheet; SetBlitzRequiredLabel works out each later
    // size from it.
    sheetSize = twRequirement->Get("Sheet").Size();
    twRequirement->OnClick("ProceedUpgrade", [this] { ProceedUpgrade(); });
    twRequirement->OnClick("ProceedAds", [] { Hub().perks.showAdvert(RewardAdsType::UpgradeRequirement); });
    Hub().perks.onAdvertWatched(RewardAdsType::UpgradeRequirement, [this] { ProceedUpgradeWithAds(); });
    twRequirement->OnClick("CloseRequirement", [this] { CloseRequirement(); });
    twRequirement->OnClick("Outside", [this] { CloseRequirement(); });
    twPerformanceStage = &ui::Load("garage/tiers", *Hub().panel->twShop);
    twPerformanceStage->OnClick("ClosePerformanceStage", [this] { ClosePerformanceStage(); });
    for (const PerformanceType type : performanceTypes) {
        // Dereferences the performance page, so PerformanceManager::Created must have run before
        // this.
        customButtons.emplace_back(*Hub().performanceManager->page, type);
        stages.emplace_back(*twPerformanceStage, type);
    }
}

void ShopMenuManager::OpenRequirementPerformance(PerformanceType type)
{
    if (ShopsAreBusy() || requirementOpen)
        return;
    upgradeType = UpgradeType::Performance;
    performanceType = type;
    InitCarData();
    GenerateRequirementUI();
}

void ShopMenuManager::OpenRequirementVisual()
{
    if (ShopsAreBusy())
        return;
    // ChooseVisualStage sends a stage that is not owned back here. Both test StageUnlocked, so the
    // two cannot call each other endlessly.
    if (Hub().visualManager->StageUnlocked())
        return Hub().visualManager->ChooseVisualStage();
    upgradeType = UpgradeType::Visual;
    InitCarData();
    GenerateRequirementUI();
}

std::optional<Cost> ShopMenuManager::ShownCost() const
{
    return upgradeType == UpgradeType::Visual ? Hub().visualManager->StageCost()
                                              : PerformanceManager::NextTier(performanceType);
}

void ShopMenuManager::GenerateRequirementUI()
{
    const std::optional<Cost> cost = ShownCost();
    // With no price there is nothing to build, and the panel stays as it was. For a statistic this
    // means that its last tier is bought.
    if (!cost) {
        if (upgradeType == UpgradeType::Performance)
            PerformanceManager::AlertMaxedOut(performanceType);
        return SoundSFX::PlayAlertSFXButton();
    }
    ui::Widget& container = twRequirement->Get("Parts");
    container.DestroyClones();
    for (const Requirement& requirement : cost->parts)
        RequirementPartObj::Init(container.Get("RequiredPart").Clone(), requirement);
    twRequirement->Get<ui::ScrollView>("Scroll").SetOffset(0);

    // With a balance of 3000 and a price of 5000, debt is -2000, which an advert can cover, so if
    // the parts are all held ProceedAds takes the place of ProceedUpgrade. At a price of 6000 debt
    // is -3000 and ProceedUpgrade stays.
    debt = PlayerRecord().credit - cost->credit;
    const bool partsReady = Checkout::MissingParts(*cost).empty();
    const bool advert = AdvertCovers(debt) && partsReady;
    twRequirement->Get("ProceedAds").SetActive(advert);
    twRequirement->Get("ProceedUpgrade").SetActive(!advert);
    twRequirement->Get("PartsHint").SetActive(!partsReady);
    SetHeading();
    SetCreditRequiredLabel(cost->credit);
    SetBlitzRequiredLabel(cost->blitz);
    ShowRequirement(true);
    SoundSFX::PlaySFXButton();
}

void ShopMenuManager::SetHeading()
{
    const bool kit = upgradeType == UpgradeType::Visual;
    const ui::Widget& headings = twRequirement->Get("Headings");
    for (const auto& heading : headings.Children())
        heading->SetActive(heading->name == (kit ? "Kit" : WidgetNameOf(performanceType)));
    const std::vector<KitArt>& kits = CarModelData::Of(SavedCarStat().carId).kits;
    headings.Get<ui::Label>("Kit").Fill(kits[EntryOrFirst(kits, Hub().visualManager->kitIndex)].name);
    // The tier on offer, counted from 1: with two tiers bought, the heading gets 3.
    headings.Get<ui::Label>(WidgetNameOf(performanceType)).Fill(TierIndex(SavedCar(), performanceType) + 1);
}

// Takes the name from the heading's text in the panel, so SetHeading must have run for the same
// purchase beforehand.
PromptSubject ShopMenuManager::Subject(const Cost& cost) const
{
    const bool kit = upgradeType == UpgradeType::Visual;
    const std::string_view heading = kit ? "Kit" : WidgetNameOf(performanceType);
    // In the order of PerformanceType, whose value serves as the index.
    constexpr std::string_view statIcons[] = {"icons/speed", "icons/acceleration", "icons/steering"};
    std::string icon(statIcons[static_cast<int>(performanceType)]);
    if (kit) {
        const std::vector<KitArt>& kits = CarModelData::Of(SavedCarStat().carId).kits;
        const KitArt& stage = kits[EntryOrFirst(kits, Hub().visualManager->kitIndex)];
        icon = stage.liveries.empty() ? "icons/car" : stage.liveries.front().thumb;
    }
    return Checkout::Subject(twRequirement->Get("Headings").Get(heading).PlainText(), icon, cost);
}

void ShopMenuManager::SetCreditRequiredLabel(int credit)
{
    auto& creditLabel = twRequirement->Get<ui::Label>("RequiredCredit");
    creditLabel.SetActive(credit != 0);
    creditLabel.Fill(credit);
    auto& userCredit = twRequirement->Get<ui::Label>("UserCredit");
    userCredit.Fill(PlayerRecord().credit);
    // Relies on debt, which GenerateRequirementUI works out before it calls this.
    userCredit.color = ui::NamedPaint(debt < 0 ? "red" : "pale");
}

// What is charged is shown: a price in blitz has a line of its own, for which the sheet grows.
void ShopMenuManager::SetBlitzRequiredLabel(int blitz)
{
    auto& blitzLabel = twRequirement->Get<ui::Label>("RequiredBlitz");
    blitzLabel.SetActive(blitz != 0);
    blitzLabel.Fill(blitz);
    // Measured from sheetSize and not from the present size, so building the panel again does not
    // add the line's height twice.
    twRequirement->Get("Sheet").SetSize(sheetSize + Vec2(0, blitz != 0 ? blitzLabel.Size().y : 0));
}

void ShopMenuManager::ShowRequirement(bool open)
{
    twRequirement->Play(open);
    for (const ui::Widget* page : {Hub().performanceManager->page, Hub().visualManager->visualPage})
        page->Get("Cards").Play(!open);
    // The car changes its kit only when the panel really opens or closes. Rebuilding an open
    // panel, or hiding a closed one, leaves the car alone.
    if (std::exchange(requirementOpen, open) != open && upgradeType == UpgradeType::Visual)
        Hub().visualManager->PreviewKit(open);
}

void ShopMenuManager::ProceedUpgrade()
{
    if (upgradeType == UpgradeType::Visual)
        Hub().visualManager->BuyVisualUpgrade();
    else
        Hub().performanceManager->RequestUpgrade(performanceType);
}

void ShopMenuManager::ProceedUpgradeWithAds()
{
    if (!AdvertCovers(debt))
        return;
    // A debt of -2000 adds 2000 credit and becomes 0, so the balance now equals the price. The
    // panel is rebuilt from the new balance before the purchase goes on.
    Hub().userData->AddCredit(-std::exchange(debt, 0));
    Hub().currency->Refresh();
    GenerateRequirementUI();
    ProceedUpgrade();
}

void ShopMenuManager::CloseRequirement()
{
    ShowRequirement(false);
    SoundSFX::PlayCancelSFXButton();
}

void ShopMenuManager::OpenPerformanceStage(PerformanceType type)
{
    // The requirement panel reads performanceType too, so it must not change while that panel is
    // open.
    if (ShopsAreBusy() || requirementOpen)
        return;
    performanceType = type;
    InitCarData();
    for (const StageIndexContainer& stage : stages)
        stage.Init(type);
    twPerformanceStage->PlayForward();
    SoundSFX::PlaySFXButton();
}

void ShopMenuManager::ClosePerformanceStage()
{
    twPerformanceStage->PlayReverse();
    SoundSFX::PlayCancelSFXButton();
}

void ShopMenuManager::HidePanels()
{
    // Going through ShowRequirement clears requirementOpen and takes a previewed kit off the car,
    // which SetShown alone would not do.
    ShowRequirement(false);
    twRequirement->SetShown(false);
    twPerformanceStage->SetShown(false);
}

void ShopMenuManager::InitCarData()
{
    for (const UpgradeShopCustomButton& button : customButtons)
        button.Init();
    // Loaded is set when the visual or the livery shop opens; until then, refreshing the cards
    // does not look for a fully upgraded car.
    if (Hub().visualManager->Loaded)
        CheckFullyUpgradedCar();
}

// Keeps no record of earlier sends, so the event goes out each time that a fully upgraded car is
// checked.
void ShopMenuManager::CheckFullyUpgradedCar()
{
    const CarObjStat& stat = SavedCarStat();
    if (!IsFullyUpgraded(stat, SavedCar()))
        return;
    Log::Info("Maxed Out Car : {}", stat.carId);
    Hub().events.Send(CarFullyUpgraded{.car = stat.carId});
}

} // namespace torvask
