// Shopping by touch: what is bought is what races, and no tapping pays twice or grants for free.
#include "bot/RaceAttempt.h"
#include "bot/RaceDriver.h"
#include "bot/Shopper.h"
#include "bot/Steps.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include <algorithm>

namespace torvask {
namespace {

// Ends at the main menu, where EnterShop and the walks in `purchases` begin.
void LaunchWith(GameClient& game, const Json& changes)
{
    StoreReturningPlayer(game, changes);
    GoToMainMenu(game);
}

// Must be called from the main menu. ArriveAt covers the step into the workshop, while the page
// inside it gets a fixed wait.
void EnterShop(GameClient& game, const std::string& shop)
{
    game.Tap("ShopMenu");
    ArriveAt(game, "Shop");
    game.Tap(shop);
    game.Wait(0.6);
}

/// The highest speed, without nitro, on a road without traffic or a rival.
float TopSpeedInRace(GameClient& game)
{
    // Nothing here leaves the race again, so a caller does its shopping and menu checks first.
    EnterRace(game, "Point 1-1A");
    // The driver is made only once the race is on, so none of its 500 ticks go to the time before
    // the start.
    game.WaitUntil("the start", [&] { return IsRacing(game); });
    RaceDriver driver(game, {.style = DrivingStyle::Grip, .useNitro = false});
    float fastest = 0;
    for (int tick = 0; tick < 500; ++tick) {
        driver.Tick();
        // The highest reading is kept, not the last, so a bend or a bump at the end of the run
        // does not lower the result.
        fastest = std::max(fastest, driver.Road().player.speed);
    }
    return fastest;
}

/// Everything that shopping can change.
Json Belongings(GameClient& game)
{
    // `at` throws on a missing key, so a field that is gone from the record fails the test instead
    // of comparing equal on both sides.
    const Json record = game.Record();
    Json belongings;
    for (const char* key : {"credit", "blitz", "bag", "cars", "garage", "totalCreditSpend", "totalBlitzSpend"})
        belongings[key] = record.at(key);
    return belongings;
}

TEST(Garage, WhatIsBoughtIsWhatRaces)
{
    // The same car without upgrades, on the same road and with the same driving style, gives the
    // speed to beat.
    GameClient stock;
    LaunchWith(stock, {{"credit", 100000}});
    ASSERT_TRUE(Shopper(stock).BuyAndSelectCar("Kitsune"));
    const float stockSpeed = TopSpeedInRace(stock);

    GameClient game;
    // The bag starts empty, so any part found in it later came from this shopping.
    LaunchWith(game, {{"credit", 100000}, {"blitz", 30}, {"bag", Json::object()}});
    Shopper shopper(game);
    ASSERT_TRUE(shopper.BuyAndSelectCar("Kitsune"));
    for (const Statistic statistic : {Statistic::TopSpeed, Statistic::Acceleration, Statistic::Handling})
        ASSERT_TRUE(shopper.Upgrade(statistic));
    ASSERT_TRUE(shopper.FitKit(1));
    ASSERT_TRUE(shopper.WearLivery(2));

    // Killing the process and starting it again means that the checks below read what was stored,
    // not what the first run held in memory.
    game.Kill();
    game.Relaunch();
    GoToMainMenu(game);
    const Json record = game.Record();
    for (const char* tier : {"indexTopSpeed", "indexAccel", "indexHandling"})
        EXPECT_EQ(record["cars"]["Kitsune"][tier], 1) << tier;
    for (const Json& count : record["bag"])
        EXPECT_EQ(count, 0) << "the parts are used up";
    EXPECT_LT(record["blitz"], 30);

    // The margin of 0.25 keeps a chance difference between two runs from passing as an upgrade.
    // This line also leaves the game in the race, so the car asked for next is the one on the
    // road.
    EXPECT_GT(TopSpeedInRace(game), stockSpeed + 0.25f);
    const Json car = game.Ask("car");
    EXPECT_EQ(car["model"], "Kitsune");
    EXPECT_EQ(car["kit"], 1);
    // The name carries both choices made above: kit 1 and livery 2 give "_1_2".
    EXPECT_EQ(car["paint"], "kitsune_paint_1_2");
    EXPECT_EQ(game.Status().errors, 0);
}

TEST(Garage, TheLastDistrictAsksForUpgrades)
{
    // Its boss, driven as a practised player would: in the stock starter, and in a dearer car with three tiers of each.
    const auto bossBeaten = [](bool upgraded) {
        GameClient game;
        Json changes = EveryRaceOpen();
        // Set on top of the record that opens the races, and for both runs, so only the shopping
        // below tells them apart.
        changes["credit"] = 250000;
        LaunchWith(game, changes);
        if (upgraded) {
            Shopper shopper(game);
            // EXPECT and not ASSERT, because ASSERT returns without a value and cannot stand in a
            // lambda that gives a bool.
            EXPECT_TRUE(shopper.BuyAndSelectCar("Raiden"));
            // Each round lifts all three statistics by one tier, which makes nine upgrades in
            // three rounds.
            for (int tier = 0; tier < 3; ++tier)
                for (const Statistic statistic : {Statistic::TopSpeed, Statistic::Acceleration, Statistic::Handling})
                    EXPECT_TRUE(shopper.Upgrade(statistic));
        }
        EnterRace(game, "Point 15-3A");
        RaceAttempt attempt;
        DriveAttempt(game, Player::Practised, 1, attempt);
        return attempt.won;
    };
    // Both halves are needed: the first shows that the stock car is not enough, the second that
    // the race can be won at all.
    EXPECT_FALSE(bossBeaten(false));
    EXPECT_TRUE(bossBeaten(true));
}

TEST(Garage, EveryTierAndKitCanBeBoughtAtTheNarrowestScreen)
{
    GameClient game({.width = 640, .height = 480});
    LaunchWith(game, {{"credit", 900000}});
    Shopper shopper(game);
    EXPECT_FALSE(shopper.FitKit(2)) << "the kit below comes first";
    for (const Statistic statistic : {Statistic::TopSpeed, Statistic::Acceleration, Statistic::Handling}) {
        int tiers = 0;
        // The loop ends when Upgrade refuses. With this much credit the refusal should mean the
        // last tier, which the count of five confirms.
        while (shopper.Upgrade(statistic))
            ++tiers;
        EXPECT_EQ(tiers, 5);
    }
    // Checked before the kits are fitted: tiers alone do not count as a full upgrade, and the car
    // is listed only after kit 2.
    EXPECT_TRUE(game.Record()["fullyUpgradedCars"].empty());
    EXPECT_TRUE(shopper.FitKit(1));
    EXPECT_TRUE(shopper.FitKit(2));
    EXPECT_EQ(game.Record()["fullyUpgradedCars"], Json({{"AkumaGT", 1}}));

    // Read after kit 2 has been paid for, so the comparison covers nothing but the return to kit
    // 0.
    const Json credit = game.Record()["credit"];
    EXPECT_TRUE(shopper.FitKit(0));
    EXPECT_EQ(game.Record()["credit"], credit) << "an owned kit is fitted for free";
}

TEST(Garage, APlayerWhoIsShortIsToldAndLosesNothing)
{
    GameClient game;
    LaunchWith(game, {{"credit", 100}, {"blitz", 1}, {"bag", {{"spark_plug", 1}, {"bolt_set", 1}}}});
    // Taken after the launch, so changes that the launch itself makes to the record do not count
    // as losses.
    const Json before = Belongings(game);
    // Closes the alert as well as checking it, so that the next tap reaches the page beneath.
    const auto expectCurrencyAlert = [&](const std::string& title) {
        game.WaitForText(title, 1);
        game.Tap("CloseAlertCurrency");
        game.Wait(0.5);
    };

    EnterShop(game, "ShopPerformance");
    // The bag lacks the air filter and the exhaust that the blitz panel's test carries for this
    // same button, and here the advert stands in place of the upgrade.
    game.Tap("OpenRequirementPerformance", 0);
    game.WaitUntil(
        "the advert that makes up a small shortfall", [&] { return game.CanTap("ProceedAds"); }, 2);
    EXPECT_FALSE(game.CanTap("ProceedUpgrade"));
    game.Tap("CloseRequirement");
    game.Tap("OpenRequirementPerformance", 2);
    game.Tap("ProceedUpgrade");
    game.WaitForText("Drift Tyre x1", 1);
    game.Wait(4);
    game.Tap("CloseRequirement");
    game.Tap("BackToShop");
    game.Tap("ShopVisual");
    game.Tap("ChooseVisualStage", 1);
    game.Tap("ProceedUpgrade");
    game.WaitForText("Front Lip x1", 1);
    game.Wait(4);
    game.Tap("CloseRequirement");
    // One blitz and 100 credit are too little for either purchase, and each alert has to name the
    // currency its own shop charges.
    for (const auto& [shop, alert] : {std::pair("ShopLivery", "Not Enough Blitz"), {"ShopItem", "Not Enough Credit"}}) {
        game.Tap("BackToShop");
        game.Tap(shop);
        game.Tap("Buy");
        game.Tap("Proceed");
        expectCurrencyAlert(alert);
    }
    game.PressKey("Escape"); // to the workshop's front page
    game.Wait(0.5);
    game.PressKey("Escape");
    ArriveAt(game, "Menu");
    for (const char* car : {"Kitsune", "Tengu", "Ryujin"})
        EXPECT_FALSE(Shopper(game).BuyAndSelectCar(car)) << car;
    // One comparison at the end covers every refusal above, with the spending totals as well as
    // the balances.
    EXPECT_EQ(Belongings(game), before);
}

// A tier that asks for blitz says so on the panel that asks for it, and takes what it said.
TEST(Garage, TheRequirementPanelShowsTheBlitzThatATierCharges)
{
    const TempFolder content;
    LinkContent(content.Path());
    const std::string carsFile = content.File("data/cars.json");
    std::string cars = ReadFile(carsFile);
    const std::string firstTier = R"("requiredCredit": 2000, "requiredBlitz": 0)";
    // If the data no longer holds this exact text, `find` gives npos and `replace` throws, so the
    // test cannot run on unchanged prices. Only the first match is altered, which leaves the next
    // tier without a blitz price.
    cars.replace(cars.find(firstTier), firstTier.size(), R"("requiredCredit": 2000, "requiredBlitz": 40)");
    // The link is removed first, because writing through it would change the real content file
    // behind it.
    std::filesystem::remove(carsFile);
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // game starts.
    std::ofstream(carsFile) << cars;

    GameClient game({.environment = {"TORVASK_CONTENT=" + content.Path()}});
    LaunchWith(game, {{"credit", 100000},
                      {"blitz", 100},
                      {"bag", {{"spark_plug", 1}, {"bolt_set", 1}, {"air_filter", 1}, {"exhaust", 1}}}});
    EnterShop(game, "ShopPerformance");
    game.Tap("OpenRequirementPerformance", 0);
    game.WaitForText("Required Blitz : 40", 2);
    game.Tap("ProceedUpgrade");
    game.Tap("Proceed");
    game.Wait(1);
    // 100 less the 40 that the panel named.
    EXPECT_EQ(game.Record()["blitz"], 60);

    // The same button now stands for the second tier, hence the new credit figure.
    game.Tap("OpenRequirementPerformance", 0);
    game.WaitForText("Required Credit : 4000", 2);
    EXPECT_FALSE(game.Shows("Required Blitz")) << "the next tier asks for none";
}

TEST(Garage, TheBackKeyClosesAPageOverTheGarageOrTheWorkshopBeforeLeavingIt)
{
    GameClient game;
    StoreReturningPlayer(game);
    GoToMainMenu(game);
    game.Tap("SelectVehicleMenu");
    ArriveAt(game, "VehicleSelect");
    game.Tap("ShowDescriptionVehicle");
    game.WaitUntil("the description", [&] { return game.CanTap("HideDescriptionVehicle"); });
    game.PressKey("Escape");
    // A fixed wait, since the menu is expected to stay the same: ArriveAt could succeed at once,
    // before a wrong exit had shown.
    game.Wait(1);
    EXPECT_EQ(game.Status().menu, "VehicleSelect");
    EXPECT_FALSE(game.CanTap("HideDescriptionVehicle"));
    game.PressKey("Escape");
    ArriveAt(game, "Menu");

    game.Tap("ShopMenu");
    ArriveAt(game, "Shop");
    game.Tap("ShopPerformance");
    game.WaitUntil("the performance page", [&] { return game.CanTap("OpenRequirementPerformance"); });
    game.PressKey("Escape");
    game.Wait(1);
    EXPECT_EQ(game.Status().menu, "Shop");
    EXPECT_TRUE(game.CanTap("ShopPerformance")) << "the front page";
    game.PressKey("Escape");
    ArriveAt(game, "Menu");
    EXPECT_EQ(game.Status().errors, 0) << game.Log();
}

// The last entry of `taps` is the button that opens the prompt; Approach stops just short of it.
struct Purchase {
    const char* name;
    /// The way from the main menu to the button that asks: names, each with which of the buttons of that name.
    std::vector<std::pair<std::string, std::size_t>> taps;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Purchase. Without it, a failure would print the parameter as raw bytes.
void PrintTo(const Purchase& purchase, std::ostream* out)
{
    *out << purchase.name;
}

const Purchase purchases[] = {
    {"Car", {{"SelectVehicleMenu", 0}, {"NextCar", 0}, {"NextCar", 0}, {"SelectCar", 0}}},
    {"Tier", {{"ShopMenu", 0}, {"ShopPerformance", 0}, {"OpenRequirementPerformance", 0}, {"ProceedUpgrade", 0}}},
    {"Kit", {{"ShopMenu", 0}, {"ShopVisual", 0}, {"ChooseVisualStage", 1}, {"ProceedUpgrade", 0}}},
    {"Livery", {{"ShopMenu", 0}, {"ShopLivery", 0}, {"Buy", 0}}},
    {"Part", {{"ShopMenu", 0}, {"ShopItem", 0}, {"Buy", 0}}},
};

// SetUp makes the purchase once in a game of its own and keeps the belongings from before and
// after. The tests then start new games from the same record through Approach and compare with
// those two, so Approach must lead to the same state every time.
class EachPurchase : public testing::TestWithParam<Purchase> {
protected:
    /// With enough of everything to pay twice. Returns the button that asks, not yet tapped.
    static SeenWidget Approach(GameClient& game)
    {
        Json bag;
        for (const char* part : {"spark_plug", "bolt_set", "air_filter", "exhaust", "front_lip", "side_skirt",
                                 "paint_can", "alloy_rim", "wide_fender", "diffuser", "gt_wing", "carbon_sheet"})
            bag[part] = 9;
        LaunchWith(game, {{"credit", 500000}, {"blitz", 500}, {"bag", bag}});
        const auto& taps = GetParam().taps;
        // Taps all but the last step: for "Livery" it taps ShopMenu and ShopLivery, and returns
        // the first Buy button.
        for (std::size_t step = 0; step + 1 < taps.size(); ++step) {
            game.Tap(taps[step].first, taps[step].second);
            game.Wait(step == 0 ? 1.2 : 0.6);
        }
        return game.Buttons(taps.back().first).at(taps.back().second);
    }

    /// Returns the prompt's "yes".
    static SeenWidget Ask(GameClient& game, const SeenWidget& button)
    {
        game.TapAt(button.CentreX(), button.CentreY());
        game.Wait(0.4);
        return game.Buttons("Proceed").at(0);
    }

    // Uses the position remembered in `button`, so it can still strike the spot after the button
    // has gone. No frame is waited for between down and up; callers set the timing with
    // WaitFrames.
    static void Flick(GameClient& game, const SeenWidget& button, int finger = 0)
    {
        for (const char* phase : {"down", "up"})
            game.Touch(phase, button.CentreX(), button.CentreY(), finger);
    }

    static Json Settled(GameClient& game)
    {
        // Gives a purchase under way time to finish before the belongings are read.
        game.Wait(2);
        EXPECT_EQ(game.Status().errors, 0);
        return Belongings(game);
    }

    void SetUp() override
    {
        GameClient game;
        const SeenWidget button = Approach(game);
        untouched = Belongings(game);
        Flick(game, Ask(game, button));
        boughtOnce = Settled(game);
        // If the single purchase changed nothing, the comparisons in the tests would prove
        // nothing, so they do not run.
        ASSERT_NE(boughtOnce, untouched);
    }

    Json untouched;
    Json boughtOnce;
};

TEST_P(EachPurchase, HammeringPaysOnce)
{
    GameClient game;
    const SeenWidget button = Approach(game);
    const auto hammer = [&game](const SeenWidget& target) {
        // Two fingers over twelve frames make 24 presses on each target.
        for (int frame = 0; frame < 12; ++frame) {
            Flick(game, target, 0);
            Flick(game, target, 1);
            game.WaitFrames(1);
        }
        game.Wait(0.4);
    };
    hammer(button);
    hammer(game.Buttons("Proceed").at(0));
    // Equality rules out no purchase at all as well as a second one.
    EXPECT_EQ(Settled(game), boughtOnce);
}

TEST_P(EachPurchase, ItsPromptNamesTheThingAndThePriceThatIsThenPaid)
{
    GameClient game;
    // The prompt is left unanswered: the price to compare with comes from the purchase in SetUp.
    Ask(game, Approach(game));
    const auto shown = [&game](const std::string& name) {
        const auto widgets = game.Widgets();
        const auto found = std::ranges::find(widgets, name, &SeenWidget::name);
        return found == widgets.end() ? std::string() : found->text;
    };
    EXPECT_FALSE(shown("SubjectName").empty());
    for (const auto& [currency, figure] : {std::pair("credit", "SubjectCredit"), {"blitz", "SubjectBlitz"}}) {
        // If credit fell from 500000 to 498000, the prompt must read "2000". A currency that was
        // not charged must show no figure, not a zero.
        const long long paid = untouched.at(currency).get<long long>() - boughtOnce.at(currency).get<long long>();
        EXPECT_EQ(shown(figure), paid > 0 ? std::to_string(paid) : "") << currency;
    }
}

TEST_P(EachPurchase, TheBackKeyAtAnyMomentLeavesItWholeOrUndone)
{
    // Frames from the key to the tap: the key comes first, together with it, or after it.
    for (const int lead : {-8, -1, 0, 1, 8}) {
        for (const bool atTheAnswer : {false, true}) {
            // A new game for each of the ten combinations, so no purchase carries over into the
            // next.
            GameClient game;
            const SeenWidget button = Approach(game);
            const SeenWidget target = atTheAnswer ? Ask(game, button) : button;
            const auto back = [&game] {
                game.Key("Escape", true);
                game.Key("Escape", false);
            };
            // The sign of `lead` sets the order and its size the gap: -8 taps, waits eight frames
            // and then presses the key, while 0 sends the key and then the tap with no frame
            // between.
            lead >= 0 ? back() : Flick(game, target);
            game.WaitFrames(std::abs(lead));
            lead >= 0 ? Flick(game, target) : back();
            game.Wait(1.5);
            // A prompt that is still open gets its yes, so one left behind by the back key must
            // still complete a whole purchase or do nothing.
            for (const SeenWidget& yes : game.Buttons("Proceed"))
                Flick(game, yes);
            const Json after = Settled(game);
            // A payment without the goods, or goods without the payment, equals neither state; the
            // diff then lists the fields that moved.
            EXPECT_TRUE(after == untouched || after == boughtOnce)
                << "lead " << lead << ", at the answer " << atTheAnswer << ": " << Json::diff(untouched, after);
        }
    }
}

// GoogleTest needs these names to be unique and made of letters, digits or underscores, which
// holds for new rows of `purchases` too.
INSTANTIATE_TEST_SUITE_P(Garage, EachPurchase, testing::ValuesIn(purchases),
                         [](const auto& test) { return test.param.name; });

} // namespace
} // namespace torvask
