// The dealership, the shops and the display cars, called directly in the running game.
#include "cars/CarModel.h"
#include "cars/VisualKitManager.h"
#include "data/Catalogue.h"
#include "data/GlobalUserData.h"
#include "economy/ads/AdsManager.h"
#include "economy/store/IAPManager.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "garage/Checkout.h"
#include "garage/GarageContext.h"
#include "garage/dealership/UserGarage.h"
#include "garage/dealership/VehicleSelect.h"
#include "garage/display/CarVisualKitMenu.h"
#include "garage/display/VehicleContainer.h"
#include "garage/display/VehicleUnlockReward.h"
#include "garage/shop/CatalogShop.h"
#include "garage/shop/ItemShopManager.h"
#include "garage/upgrades/PerformanceManager.h"
#include "garage/upgrades/ShopMenuManager.h"
#include "garage/visual/VisualManager.h"
#include "hub/HubTest.h"
#include "worldmap/tasks/DailyTaskManager.h"

namespace torvask {
namespace {

using enum PerformanceType;

// Goes through the kit manager to the bodykit shown at the moment of the call, so call it again
// after a change of kit or car instead of keeping the reference.
const MeshRenderer& BodyOf(CarVisualKitMenu& copy)
{
    return *copy.Model().kitManager->Shown().bodykit->Require("body").Get<MeshRenderer>();
}

// The tests tell looks apart by the name of the first material: "akumagt_paint_1_2" is the car,
// then kit stage 1, then livery 2. The body must have at least one material, since front() on an
// empty list is undefined.
std::string PaintOf(CarVisualKitMenu& copy)
{
    return BodyOf(copy).materials.front()->name;
}

class Shops : public HubTest {
protected:
    // Takes a pointer to one of the catalogue's methods, so that each test names the shop it
    // wants. The garage's shop screen is entered first and given time to arrive before that method
    // is called on the catalogue.
    void Open(void (CatalogShop::*shop)())
    {
        hub->ShopMenu();
        Run(1.2f);
        (hub->catalog.Get()->*shop)();
        Run(0.5f);
    }

    // Accepts the open prompt and then runs half a second of frames, so that the result has
    // reached the screen when a test looks for its text.
    void Confirm()
    {
        hub->notification->Proceed();
        Run(0.5f);
    }

    // Credit is overwritten, but the parts are added to what the bag already holds. A test that
    // checks a part's count therefore reads it after this call.
    void StockUp()
    {
        PlayerRecord().credit = 500000;
        for (const CarParts& part : Catalogue::Get().parts)
            hub->userData->inventory.AddItem(part.partsId, 20);
    }

    // The member pointer picks the spot, and the saved car's index picks the copy in it. The index
    // is read on each call, and at() throws if the spot has no such copy.
    CarVisualKitMenu& CopyIn(DisplayCopies VehicleContainer::*spot) const
    {
        return *(hub->vehicleContainer.Get()->*spot).at(static_cast<std::size_t>(PlayerRecord().indexCar));
    }
};

TEST_F(Shops, TheDealershipPagesRoundAndGreysWhatIsLocked)
{
    hub->SelectVehicleMenu();
    Run(1.2f);
    // The saved car has index 3 among five, and the counter starts from one.
    EXPECT_TRUE(Shows("4/5"));
    PlayerRecord().AddBlueprint("blueprint_ryujin", 3);
    hub->vehicleSelect->NextCar();
    // A car still short of blueprints shows its progress, 3 of 10, in place of its page number.
    EXPECT_TRUE(Shows("3/10"));
    CarVisualKitMenu& ryujin = *hub->vehicleContainer->kitGarage[4];
    EXPECT_EQ(BodyOf(ryujin).tint.r, 0.5f);

    hub->vehicleSelect->SelectCar();
    Run(0.5f);
    EXPECT_TRUE(Shows("Not Enought Blueprint"));
    hub->vehicleSelect->NextCar();
    EXPECT_EQ(hub->vehicleSelect->pointIndex, 4) << "the alert holds the screen";

    // The alert must be gone before the next attempt, because paging was ignored while it showed.
    Run(3.5f);
    PlayerRecord().AddBlueprint("blueprint_ryujin", 7);
    hub->vehicleSelect->SelectCar();
    Confirm();
    EXPECT_TRUE(Shows("Ryujin Bought."));
    EXPECT_EQ(BodyOf(ryujin).tint.r, 1);
    // Blueprints are a threshold and not a price: all ten are still there after the purchase.
    EXPECT_EQ(PlayerRecord().blueprintContainer["blueprint_ryujin"], 10);
    EXPECT_EQ(PlayerRecord().carId, "AkumaGT") << "buying does not select";

    // The last index is 4, so the next page wraps to index 0, shown as "1/5", and going back wraps
    // to "5/5". That car is owned now, so its page number replaces the blueprint count.
    hub->vehicleSelect->NextCar();
    EXPECT_TRUE(Shows("1/5"));
    hub->vehicleSelect->PreviousCar();
    EXPECT_TRUE(Shows("5/5"));
}

TEST_F(Shops, ACarIsPaidOnceInItsOwnCurrencyAndNeverDiscounted)
{
    User& user = PlayerRecord();
    // The VIP product takes a tenth off a performance upgrade, so owning it here shows that a car
    // still costs its full price.
    hub->IAPManager->owned.insert(IAPManager::vipProduct);
    const CarObjStat& kitsune = *Catalogue::Get().FindCar("Kitsune");
    const CarObjStat& tengu = *Catalogue::Get().FindCar("Tengu");
    user.credit = kitsune.creditPrice;
    // Enough for two, so that the second purchase of the same car can be refused only because it
    // is owned, not for want of blitz.
    user.blitz = tengu.blitzPrice * 2;
    EXPECT_TRUE(UserGarageManager::BuyCar(kitsune));
    EXPECT_TRUE(UserGarageManager::BuyCar(tengu));
    EXPECT_FALSE(UserGarageManager::BuyCar(tengu));
    EXPECT_EQ(std::tuple(user.credit, user.totalCreditSpend, user.blitz, user.totalBlitzSpend),
              std::tuple(0, kitsune.creditPrice, tengu.blitzPrice, tengu.blitzPrice));

    user.cars["Tengu"].indexAccel = 2;
    hub->garage->AddUnlockedCars("Tengu", CarAttributes(tengu));
    EXPECT_EQ(user.cars["Tengu"].indexAccel, 2) << "winning it again keeps its upgrades";

    // A copy, so that changing the way it unlocks leaves the shared catalogue as it was for the
    // purchases above and for other tests.
    CarObjStat keyCar = *Catalogue::Get().FindCar("Raiden");
    keyCar.unlockType = UnlockType::Key;
    EXPECT_FALSE(UserGarageManager::BuyCar(keyCar));
    user.carKeyContainer["Raiden"] = true;
    EXPECT_TRUE(UserGarageManager::BuyCar(keyCar));
}

// A cost is asked about first: the first thing that is short comes back as the reason, and paying it anyway takes
// nothing at all.
TEST_F(Shops, APurchaseIsRefusedForTheFirstThingThatIsShortAndThenTakesNothing)
{
    const Requirement plugs[] = {{Catalogue::Get().FindPart("spark_plug"), 2}};
    const Cost cost{.credit = 100, .blitz = 10, .parts = plugs};
    struct Case {
        int credit, blitz, plugs;
        std::optional<Refusal> refusal;
    };
    // Parts are checked first, then credit, then blitz. The rows with several shortages pin that
    // order: with nothing at all the answer is MissingParts, and with 99 credit and no blitz it is
    // NotEnoughCredit. The last row holds exactly the cost, so an equal amount is enough.
    const Case cases[] = {
        {100, 10, 1, Refusal::MissingParts},   {0, 0, 0, Refusal::MissingParts},
        {99, 10, 2, Refusal::NotEnoughCredit}, {99, 0, 2, Refusal::NotEnoughCredit},
        {100, 9, 2, Refusal::NotEnoughBlitz},  {100, 10, 2, std::nullopt},
    };
    User& user = PlayerRecord();
    Inventory& bag = hub->userData->inventory;
    for (const Case& held : cases) {
        SCOPED_TRACE(testing::Message() << held.credit << " credit, " << held.blitz << " blitz, " << held.plugs);
        user.credit = held.credit;
        user.blitz = held.blitz;
        // AddItem adds to the stack, so the bag is emptied of plugs first to give each row its
        // exact count.
        bag.RemoveItem("spark_plug", bag.CheckQuantity("spark_plug"));
        bag.AddItem("spark_plug", held.plugs);
        const int spent = user.totalCreditSpend;
        // Refuse runs before Pay on the same balances. If asking took anything, the comparison of
        // balances below would fail.
        EXPECT_EQ(Checkout::Refuse(cost), held.refusal);
        EXPECT_EQ(Checkout::Pay(cost), held.refusal);
        const bool paid = !held.refusal;
        // The running total carries over from row to row, so it is compared with its value at the
        // start of the row.
        EXPECT_EQ(std::tuple(user.credit, user.blitz, bag.CheckQuantity("spark_plug"), user.totalCreditSpend),
                  paid ? std::tuple(0, 0, 0, spent + 100) : std::tuple(held.credit, held.blitz, held.plugs, spent));
    }
}

TEST_F(Shops, AHandlingAboveOneIsUpgradedAndChargedLikeAnyOther)
{
    StockUp();
    hub->IAPManager->owned.insert(IAPManager::vipProduct);
    SavedCar().handlingResponseTime = 1.2f;
    // Read before the upgrade, because the price belongs to the first stage and the car moves on
    // from it.
    const int listed = SavedCarStat().requirement.performance[0].requiredCredit;
    const int tyres = hub->userData->inventory.CheckQuantity("tyre");
    Open(&CatalogShop::ShopPerformance);
    hub->performanceManager->RequestUpgrade(Handling);
    Confirm();

    // The base value stays at 1.2 and the gain of the stage is stored apart, in handlingPlus.
    EXPECT_EQ(SavedCar().handlingResponseTime, 1.2f);
    EXPECT_EQ(SavedCar().handlingPlus, Catalogue::Get().guide.stages[0].handling);
    // The VIP tenth comes off in whole numbers, multiplying before dividing: a listed 1005 becomes
    // 9045 / 10, which is 904 with the fraction dropped.
    EXPECT_EQ(PlayerRecord().credit, 500000 - listed * 9 / 10);
    EXPECT_EQ(hub->userData->inventory.CheckQuantity("tyre"), tyres - 1);
    EXPECT_TRUE(Shows("Performance Upgraded : Handling + 0."));
    EXPECT_EQ(UpgradeNotice(TopSpeed, 1.2f), "Top Speed + 15Kmh");
}

TEST_F(Shops, OnlyAnUpgradeThatIsAppliedCounts)
{
    StockUp();
    Open(&CatalogShop::ShopPerformance);
    // Both counters are read afresh on each call, so the same lambda serves before and after the
    // refused attempt.
    const auto counts = [this] {
        return std::pair(PlayerRecord().totalUpgradePerformance, hub->taskManager->dailyData.upgradeAttempt);
    };
    hub->performanceManager->RequestUpgrade(TopSpeed);
    Confirm();
    EXPECT_EQ(counts(), std::pair(1, 1));

    const int credit = PlayerRecord().credit;
    hub->performanceManager->RequestUpgrade(TopSpeed);
    // The car reaches its last level while the prompt is already open. The level must therefore be
    // checked again on confirming, or credit would be taken for an upgrade that cannot be applied.
    SavedCar().indexTopSpeed = 5;
    Confirm();
    EXPECT_TRUE(Shows("you've maxed out :  Top Speed"));
    EXPECT_EQ(counts(), std::pair(1, 1));
    EXPECT_EQ(PlayerRecord().credit, credit);
}

TEST_F(Shops, AnAdvertIsOfferedOnlyForALittleCreditAndPaysItOnce)
{
    StockUp();
    SavedCar().indexAccel = 2;
    // Depends on the level set just above: the price is that of the step from level 2 to level 3.
    const int price = PerformanceManager::NextTier(Accel)->credit;
    Open(&CatalogShop::ShopPerformance);
    // Closes the panel of the round before, sets the credit to a given amount below the price and
    // opens the panel again. Exactly one of the two buttons may be tappable, so the advert
    // replaces the plain upgrade instead of standing beside it.
    const auto offered = [&](int shortBy) {
        hub->shopMenu->CloseRequirement();
        PlayerRecord().credit = price - shortBy;
        hub->shopMenu->OpenRequirementPerformance(Accel);
        Run(0.5f);
        EXPECT_NE(CanTap("ProceedAds"), CanTap("ProceedUpgrade"));
        return CanTap("ProceedAds");
    };
    // The offer needs a real shortage of at most 2500: nothing short gives no advert, 2501 is one
    // too many, and 2500 is the last amount that gets it.
    EXPECT_FALSE(offered(0));
    EXPECT_FALSE(offered(2501));
    EXPECT_TRUE(offered(2500));

    // The credit is still 2500 short from the last round. One payment brings it exactly to the
    // price, while a second would leave 2500 over.
    hub->shopMenu->ProceedUpgradeWithAds();
    hub->shopMenu->ProceedUpgradeWithAds();
    EXPECT_EQ(PlayerRecord().credit, price);
    Confirm();
    EXPECT_EQ(SavedCar().indexAccel, 3);
}

TEST_F(Shops, AKitIsTriedOnWhileItsPanelBlocksTheOthers)
{
    StockUp();
    Open(&CatalogShop::ShopVisual);
    std::vector<ui::Button*> stages;
    // Cards that are not in use stay in the list as inactive children, so they are skipped to
    // leave this car's three stages in order.
    for (const auto& card : hub->visualManager->visualPage->Get("List").Children())
        if (card->IsActive())
            stages.push_back(&card->Get<ui::Button>("ChooseVisualStage"));
    ASSERT_EQ(stages.size(), 3);

    stages[1]->onClick();
    EXPECT_FALSE(CanTap("ChooseVisualStage"));
    // The copy in the workshop wears the stage being tried, while the copy in the menu keeps the
    // saved one until it is bought.
    EXPECT_EQ(PaintOf(CopyIn(&VehicleContainer::kitWorkshop)), "akumagt_paint_1_0");
    EXPECT_EQ(PaintOf(CopyIn(&VehicleContainer::kitMenu)), "akumagt_paint_0_0");
    // A tap that gets through in the frames of the fade must not change the stage under the purchase.
    for (ui::Button* other : {stages[0], stages[2]})
        other->onClick();
    EXPECT_EQ(hub->visualManager->kitIndex, 1);
    hub->shopMenu->ProceedUpgrade();
    Confirm();
    EXPECT_EQ(SavedCar().visualStageIndex, 1);
    EXPECT_EQ(SavedCar().visualUpgrades, (std::map<int, bool>{{0, true}, {1, true}}));

    stages[2]->onClick();
    hub->shopMenu->CloseRequirement();
    Run(0.5f);
    // Stage 2 was tried but not bought, so closing the panel dresses the copy in the saved stage 1
    // again.
    EXPECT_EQ(PaintOf(CopyIn(&VehicleContainer::kitWorkshop)), "akumagt_paint_1_0");
}

TEST_F(Shops, ALiveryIsTriedOnInTheWorkshopOnly)
{
    SavedCar().visualStageIndex = 1;
    Open(&CatalogShop::ShopLivery);
    // Livery numbers run on through the kits: 3 is the first of stage 1, so 5 is its third. That
    // is position 2 within the kit, and the paint's name ends in 1_2.
    EXPECT_TRUE(VisualManager::CheckLiveryStat(3)) << "the kit's first livery";
    // A copy of the whole record, so that a change to any field it compares would show at the end.
    const CarAttributes before = SavedCar();
    hub->visualManager->ChooseLivery(2, 5, true);
    EXPECT_EQ(PaintOf(CopyIn(&VehicleContainer::kitWorkshop)), "akumagt_paint_1_2");
    EXPECT_EQ(PaintOf(CopyIn(&VehicleContainer::kitMenu)), "akumagt_paint_1_0");
    hub->catalog->BackToShop();
    EXPECT_EQ(PaintOf(CopyIn(&VehicleContainer::kitWorkshop)), "akumagt_paint_1_0");
    EXPECT_EQ(SavedCar(), before);
}

TEST_F(Shops, AFullStackOrAnOwnedPropIsRefusedWithThePromptStillOpen)
{
    ItemShopManager& shop = *hub->itemShopManager;
    Open(&CatalogShop::ShopItem);
    EXPECT_TRUE(CanTap("SwitchGarageProps"));
    shop.SwitchTab(ItemShopType::Props);
    Run(0.5f);
    EXPECT_TRUE(CanTap("Buy"));

    const CarParts& tyre = *Catalogue::Get().FindPart("tyre");
    User& user = PlayerRecord();
    // One below the full stack of 99, so the first attempt fills it and the second is refused.
    user.bag["tyre"] = 98;
    // Finds the cheapest prop sold for blitz. Other props count as the largest int, so they lose
    // to any that has a lower blitz price.
    const BuildingSO& prop = *std::ranges::min_element(shop.stock.props, {}, [](const BuildingSO& each) {
        return each.unlockType == UnlockType::Blitz ? each.blitzCost : std::numeric_limits<int>::max();
    });
    user.blitz = 2 * prop.blitzCost; // enough for a second one, which is refused as already owned
    // Worked out before the loop, with one tyre and one prop paid for although each is attempted
    // twice.
    const std::pair paidOnce(user.credit - tyre.creditCost, user.blitz - prop.blitzCost);
    for (const auto& [item, warning] : {std::pair(ShopItem{.part = &tyre}, "Inventory is full"),
                                        {{.prop = &prop}, "this Prop has already been unlocked"}}) {
        for (int attempt = 0; attempt < 2; ++attempt) {
            shop.Offer(item);
            Confirm();
        }
        EXPECT_TRUE(Shows(warning)) << warning;
        EXPECT_TRUE(CanTap("Cancel"));
        // The refusal leaves the prompt up, so it is closed by hand and the warning given time to
        // go before the next item is offered.
        hub->notification->Cancel();
        Run(4);
    }
    EXPECT_EQ(std::pair(user.credit, user.blitz), paidOnce);
    EXPECT_EQ(user.bag["tyre"], 99);
    // Buying a part in this shop lowers the credit without adding to the total spent.
    EXPECT_EQ(user.totalCreditSpend, 0);
    EXPECT_TRUE(user.propLibrary.contains(prop.objectId));
}

TEST_F(Shops, AKitOrLiveryOutOfRangeIsEntryZero)
{
    VehicleContainer& cars = *hub->vehicleContainer;
    // Kit and livery fall back separately. Livery 3 or -1 becomes 0 and keeps its kit, and kit 7
    // becomes 0 and keeps livery 2, which gives "paint_0_2".
    for (const auto& [kit, livery, paint] :
         {std::tuple(2, 1, "paint_2_1"), {2, 3, "paint_2_0"}, {1, -1, "paint_1_0"}, {7, 2, "paint_0_2"}}) {
        SavedCar().visualStageIndex = kit;
        SavedCar().liveryIndexPos = livery;
        cars.SpawnVehicleStart(3);
        EXPECT_EQ(PaintOf(CopyIn(&VehicleContainer::kitMenu)), std::string("akumagt_") + paint);
        // The same attributes are put on another car, so the look comes from the record handed
        // over and the model from the name.
        cars.SpawnVehicleSocialGarage("Tengu", &SavedCar());
        EXPECT_EQ(PaintOf(*cars.kitGarage[2]), std::string("tengu_") + paint);
    }
    // Without attributes the car wears entry zero of both, and a name that is not in the catalogue
    // leaves no copy showing.
    cars.SpawnVehicleSocialGarage("Tengu", nullptr);
    EXPECT_EQ(PaintOf(*cars.kitGarage[2]), "tengu_paint_0_0");
    cars.SpawnVehicleSocialGarage("Unknown", nullptr);
    for (const CarVisualKitMenu* copy : cars.kitGarage)
        EXPECT_FALSE(copy->GetObject().ActiveSelf());
}

TEST_F(Shops, TheShowcaseDressesTheModelThatItShows)
{
    VehicleUnlockReward& showcase = *hub->vehicleReward;
    showcase.ShowCarReward("Raiden");
    // The handle does not keep the model alive: it turns false once the showcase has destroyed it,
    // which the end of the test relies on.
    const Handle<CarVisualKitMenu> model = showcase.go;
    showcase.ShowLiveryReward("Raiden", 2, 1);
    // The car is the same, so its model is dressed again and not spawned anew.
    ASSERT_EQ(showcase.go.Get(), model.Get());
    EXPECT_EQ(PaintOf(*model), "raiden_paint_2_1");
    showcase.EndReward();
    Run(0.1f);
    EXPECT_FALSE(model);
}

} // namespace
} // namespace torvask
