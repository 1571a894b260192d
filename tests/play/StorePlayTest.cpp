// The sandbox store by touch: every product grants what its name says, once; what is kept for good is restored after
// a reset and never sold twice; a purchase cut off by a kill is granted once, or not at all and not confirmed.
#include "bot/RaceDriver.h"
#include "bot/Steps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fmt/format.h>
#include <iostream>
#include <random>

namespace torvask {
namespace {

// Needs a screen with the store's button, which is the main menu in these tests. The store reports
// itself as "Gacha", and the wipe is over on return.
void OpenStore(GameClient& game)
{
    game.Tap("OpenStore");
    ArriveAt(game, "Gacha");
}

/// Drags the list until the product's card can be tapped.
void Reveal(GameClient& game, const std::string& product)
{
    // Stops as soon as the card can be tapped, so a card already in view costs no drag. After
    // twelve drags it returns without failing, and the caller's own tap has to deal with a card
    // that was not found.
    for (int drag = 0; drag < 12 && !game.CanTap(product); ++drag) {
        const float toY = drag < 6 ? 250 : 550; // up first, then back down
        game.Drag(640, 400, 640, toY);
        game.Wait(0.4);
    }
}

/// Taps the product's card, and answers the store's own sheet.
void Buy(GameClient& game, const std::string& product, bool confirm = true)
{
    // The record can be read straight after this returns, since half a second has passed since the
    // sheet was answered. It works for a product that can still be bought; an owned one opens no
    // sheet, so the tests tap such a card directly.
    Reveal(game, product);
    game.Tap(product);
    game.WaitUntil(
        "the store's sheet", [&] { return game.CanTap("ConfirmPurchase"); }, 5);
    EXPECT_TRUE(game.Shows("Nothing is charged"));
    game.Tap(confirm ? "ConfirmPurchase" : "CancelPurchase");
    game.Wait(0.5);
}

// An empty path means that no pictures are wanted. With the variable set to "out",
// "store_main.png" becomes "out/store_main.png".
std::string ShotPath(const std::string& name)
{
    const char* folder = std::getenv("TORVASK_SHOTS");
    return folder ? std::string(folder) + "/" + name : "";
}

void ShotIfAsked(GameClient& game, const std::string& name)
{
    if (const std::string path = ShotPath(name); !path.empty())
        game.Shot(path);
}

/// The offer's gift box: opened by a tap, then its reveal tapped through until `back` is the screen again.
void OpenOfferBox(GameClient& game, const std::string& back)
{
    game.WaitUntil(
        "the gift box", [&] { return game.CanTap("OpenBoxes"); }, 10);
    ShotIfAsked(game, "offer_box.png");
    game.Tap("OpenBoxes");
    game.WaitUntil(
        "the reveal", [&] { return game.CanTap("ProceedAction"); }, 20);
    ShotIfAsked(game, "offer_reveal.png");
    // Counts the looks in a row that found no button to proceed with. The button can be absent
    // between two steps of the reveal, so one empty look does not prove the end.
    int quiet = 0;
    game.WaitUntil(
        "the reveal's end",
        [&] {
            const std::vector<SeenWidget> buttons = game.Buttons("ProceedAction");
            // Any button seen sets the count back: four empty looks and then a button start again
            // from 0. Five empty looks, half a second apart, with `back` as the menu end the wait.
            quiet = buttons.empty() ? quiet + 1 : 0;
            for (const SeenWidget& button : buttons)
                game.TapAt(button.CentreX(), button.CentreY());
            game.Wait(0.5);
            return quiet > 4 && game.Status().menu == back;
        },
        90);
}

TEST(StorePlay, EveryProductGrantsWhatItsNameSaysOnceAndNothingWhenCancelled)
{
    GameClient game;
    StoreReturningPlayer(game, {{"credit", 1000}, {"blitz", 0}});
    GoToMainMenu(game);
    OpenStore(game);
    game.Tap("ShowOfferList");
    game.Wait(0.5);
    ShotIfAsked(game, "store_offers.png");
    game.Tap("ShowMainStoreList");
    game.Wait(0.5);
    ShotIfAsked(game, "store_main.png");

    // Cancelled before anything is bought, so the balance must still be the 1000 it started with.
    Buy(game, "credit.65000", false);
    EXPECT_EQ(game.Record()["credit"], 1000) << "a cancelled purchase grants nothing";

    // `key` is null where the field is a plain number, and names the entry where the field is an
    // object. So "loot.b" expects lootboxKeys.rare to rise by 1, while "blitz.350" expects blitz
    // itself to rise by 350.
    struct Case {
        const char* product;
        const char* field;
        const char* key;
        int added;
    };
    const Case cases[] = {
        {"credit.10000", "credit", nullptr, 10000}, {"credit.50000", "credit", nullptr, 50000},
        {"credit.65000", "credit", nullptr, 65000}, {"credit.100000", "credit", nullptr, 100000},
        {"blitz.350", "blitz", nullptr, 350},       {"blitz.1000", "blitz", nullptr, 1000},
        {"blitz.1250", "blitz", nullptr, 1250},     {"blitz.2500", "blitz", nullptr, 2500},
        {"loot.a", "lootboxKeys", "common", 1},     {"loot.b", "lootboxKeys", "rare", 1},
        {"loot.c", "lootboxKeys", "epic", 1},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.product);
        // Read anew for each product because the purchases add up in one game: after credit.10000
        // the next case starts from 11000. The figure after the purchase comes from the stored
        // record, so the grant must also have been saved.
        const Json before = game.Record();
        Buy(game, item.product);
        const Json after = game.StoredRecord();
        if (item.key)
            EXPECT_EQ(after[item.field][item.key].get<int>(), before[item.field][item.key].get<int>() + item.added);
        else
            EXPECT_EQ(after[item.field].get<int>(), before[item.field].get<int>() + item.added);
    }
    EXPECT_EQ(game.Status().errors, 0) << game.Log();
}

/// What the player owns for good shows on its card.
bool Owns(GameClient& game, const std::string& product)
{
    // Switches to the offers and leaves that list open, so a caller who wants the main list has to
    // go back to it.
    game.Tap("ShowOfferList");
    game.Wait(0.5);
    for (const SeenWidget& widget : game.Widgets())
        if (widget.name == "OwnedLabel") {
            // A label belongs to the card whose width it starts in; height is not compared. With a
            // card at x 300 and 200 wide, a label at 420 counts and one at 520 does not. The card
            // must be on the list once any label shows, as at(0) throws on an empty result.
            const SeenWidget card = game.Buttons(product).at(0);
            if (widget.x >= card.x && widget.x <= card.x + card.width)
                return true;
        }
    return false;
}

/// The credit that the first performance tier asks, read off the requirement panel, from the main menu and back.
int FirstTierPrice(GameClient& game)
{
    game.Tap("ShopMenu");
    ArriveAt(game, "Shop");
    game.Tap("ShopPerformance");
    game.Tap("OpenRequirementPerformance", 0);
    game.WaitForText("Required Credit", 3);
    const std::string text = game.TextOf("RequiredCredit");
    // Parses what follows the colon and space, so a text such as "Required Credit: 1500" gives
    // 1500.
    const int price = std::stoi(text.substr(text.find(": ") + 2));
    // The number of back steps is not fixed: it presses until the main menu is reported, four
    // times at most, and ArriveAt then insists on that menu.
    for (int back = 0; back < 4 && game.Status().menu != "Menu"; ++back) {
        game.PressKey("Escape");
        game.Wait(1.2);
    }
    ArriveAt(game, "Menu");
    return price;
}

TEST(StorePlay, APassIsSoldOnceAndAResetAndARestoreBringItBackButNotTheCurrency)
{
    GameClient game;
    // Both balances start at 0, so the stored figures below are exactly what the purchases paid.
    StoreReturningPlayer(game, {{"credit", 0}, {"blitz", 0}});
    GoToMainMenu(game);
    const int listed = FirstTierPrice(game);
    OpenStore(game);
    game.Tap("ShowOfferList");
    Buy(game, "vip.member");
    game.Tap("CloseIAPShop");
    ArriveAt(game, "Menu");
    // Whole-number arithmetic, rounded down to a multiple of 5: a listed 1234 loses 123, and the
    // remaining 1111 becomes 1110.
    EXPECT_EQ(FirstTierPrice(game), (listed - listed * 10 / 100) / 5 * 5) << "the VIP pass takes 10% off";
    OpenStore(game);
    game.Tap("ShowOfferList");
    Buy(game, "offer.a");
    // Must be read before the box is opened: it shows that the purchase itself pays, and the same
    // 25000 after the reveal shows that the box does not pay again.
    const Json paid = game.StoredRecord();
    EXPECT_EQ(paid["credit"], 25000) << "the offer's bundle, paid before the reveal shows it";
    EXPECT_EQ(paid["blitz"], 150);
    ASSERT_TRUE(paid["cars"].contains("Raiden"));
    OpenOfferBox(game, "Gacha");
    EXPECT_EQ(game.Record()["credit"], 25000) << "the reveal pays nothing more";
    EXPECT_TRUE(Owns(game, "vip.member"));
    EXPECT_TRUE(Owns(game, "offer.a"));
    EXPECT_FALSE(Owns(game, "removeads"));
    game.Tap("vip.member"); // owned: the sheet does not open
    game.Wait(1);
    EXPECT_FALSE(game.CanTap("ConfirmPurchase")) << "a pass is never sold twice";
    game.Tap("ShowMainStoreList");
    Buy(game, "credit.10000");
    EXPECT_EQ(game.StoredRecord()["credit"], 35000);

    // The reset forgets the record, and the store's receipts stay.
    game.Tap("CloseIAPShop");
    ArriveAt(game, "Menu");
    game.Tap("MenuSettings");
    ArriveAt(game, "Settings");
    game.Tap("TabGameplay");
    game.Wait(0.5);
    game.Tap("ResetGame");
    game.Tap("Proceed");
    EXPECT_FALSE(game.Wait(1).running);
    // Written while the game is stopped, so the relaunch starts from an empty purse with consent
    // and tutorials already done. The record names no purchases; what shows as owned afterwards
    // comes from the receipts.
    StoreReturningPlayer(game, {{"credit", 0}, {"blitz", 0}});
    game.Relaunch();
    GoToMainMenu(game);
    OpenStore(game);
    EXPECT_TRUE(Owns(game, "vip.member"));
    EXPECT_TRUE(Owns(game, "offer.a"));
    game.Tap("RestorePurchases");
    game.Wait(1);
    const Json restored = game.Record();
    EXPECT_EQ(restored["credit"], 0) << "currency is not restored";
    EXPECT_EQ(restored["blitz"], 0);
    // An assertion that ends the test, because the next check reads into the car's entry and needs
    // it to exist.
    ASSERT_TRUE(restored["cars"].contains("Raiden")) << "the offer's car is";
    EXPECT_GE(restored["cars"]["Raiden"]["visualUpgrades"].size(), 2u) << "with its body kits";
    EXPECT_EQ(game.Status().errors, 0) << game.Log();
}

// Whole hours, with minutes and seconds dropped. In "1Days, 23:59:58.28" the word is found at 1,
// the clock starts 6 characters later, and the result is 24 + 23 = 47; without the word the days
// are 0.
int HoursLeft(const std::string& countdown)
{
    // "1Days, 23:59:58.28" or "      07:59:58.28", as drawn without its markup.
    const auto comma = countdown.find("Days, ");
    const int days = comma == std::string::npos ? 0 : std::stoi(countdown.substr(0, comma));
    const std::string clock = comma == std::string::npos ? countdown : countdown.substr(comma + 6);
    return days * 24 + std::stoi(clock.substr(clock.find_first_not_of(' ')));
}

TEST(StorePlay, ATimedOfferPopsAtItsPlayTimeCountsDownOnTheNetworkClockAndSellsOnce)
{
    GameClient game;
    StoreReturningPlayer(game, {{"credit", 0}, {"blitz", 0}, {"playtime", 700}});
    // GoToMainMenu does not fit here, as it waits for "Menu" and this playtime brings up the offer
    // first.
    ArriveAt(game, "Start");
    game.Tap("StartGame");
    ArriveAt(game, "PopUpOffers");
    ShotIfAsked(game, "offer_popup.png");
    EXPECT_TRUE(game.Shows("Special offer #2"));
    const int fresh = HoursLeft(game.TextOf("CountdownLabel"));
    // A fresh offer runs for just under 72 hours, so its whole hours read 71. After the eight
    // hours added below they must read 63.
    EXPECT_EQ(fresh, 71);
    game.Ask("device", {{"hours", 8}});
    game.Wait(0.5);
    EXPECT_EQ(HoursLeft(game.TextOf("CountdownLabel")), fresh - 8);

    game.Tap("BuyOffer");
    game.WaitUntil(
        "the store's sheet", [&] { return game.CanTap("ConfirmPurchase"); }, 5);
    ShotIfAsked(game, "store_sheet.png");
    EXPECT_TRUE(game.Shows("$7.99"));
    game.Tap("ConfirmPurchase");
    game.Wait(0.5);
    // The offer's credit is in storage before its box is opened, and the same figure is checked
    // again at the end.
    EXPECT_EQ(game.StoredRecord()["credit"], 60000);
    OpenOfferBox(game, "Menu");

    // Never again, and sold out in the store.
    game.Tap("BackToStart");
    ArriveAt(game, "Start");
    // The same way in as before, but now it must end at "Menu" with no offer in between.
    game.Tap("StartGame");
    ArriveAt(game, "Menu");
    OpenStore(game);
    EXPECT_TRUE(Owns(game, "offer.b"));
    EXPECT_TRUE(game.Shows("Purchased"));
    game.Tap("offer.b");
    game.Wait(1);
    EXPECT_FALSE(game.CanTap("ConfirmPurchase"));
    EXPECT_EQ(game.Record()["credit"], 60000);
    EXPECT_EQ(game.Status().errors, 0) << game.Log();
}

TEST(StorePlay, TheCurrencyAlertsStoreButtonOpensTheStoreAtTheMissingCurrency)
{
    GameClient game;
    StoreReturningPlayer(game, {{"blitz", 0}});
    GoToMainMenu(game);
    game.Tap("SupplyDropMenu");
    game.WaitForMenu("SupplyDrop");
    game.Wait(0.5);
    game.Tap("BuyLootbox", 0);
    game.Tap("Unlock");
    game.WaitUntil(
        "the currency alert", [&] { return game.CanTap("OpenIAPShopButton"); }, 5);
    game.Tap("OpenIAPShopButton");
    ArriveAt(game, "Gacha");
    EXPECT_FALSE(game.CanTap("Unlock")) << "the box's prompt gave way";
    // Checked before Buy, whose search would drag the list to the card and so hide that it had
    // opened at the wrong place.
    EXPECT_TRUE(game.CanTap("blitz.350")) << "the list is at the blitz";
    Buy(game, "blitz.350");
    EXPECT_EQ(game.StoredRecord()["blitz"], 350);
    game.Tap("CloseIAPShop");
    ArriveAt(game, "Menu");
    EXPECT_EQ(game.Status().errors, 0) << game.Log();
}

// Recognises an advert by a line of its text. The check that one comes and the check that none
// comes share it, so a change of that wording has to be followed here, or the second would pass
// without looking at anything.
bool AdvertShows(GameClient& game)
{
    return game.Shows("Nothing is paid to anyone for this advert");
}

// The adverts between races come after a crash, and never to a player who has bought them away.
TEST(StorePlay, ACrashBringsAnInterstitialUnlessAPassKeepsAdvertsAway)
{
    for (const std::string pass : {"", "vip.member", "removeads"}) {
        SCOPED_TRACE(pass);
        GameClient game;
        StoreReturningPlayer(game, EveryRaceOpen());
        GoToMainMenu(game);
        if (!pass.empty()) {
            OpenStore(game);
            game.Tap("ShowOfferList");
            Buy(game, pass);
            game.Tap("CloseIAPShop");
            ArriveAt(game, "Menu");
        }
        EnterRaceByTouch(game, "Point 2-1B");
        DriveIntoTraffic(game);
        game.WaitForText("Crash", 5);
        if (pass.empty()) {
            game.WaitUntil(
                "the interstitial", [&] { return AdvertShows(game) && game.CanTap("Skip"); }, 3);
            EXPECT_FALSE(game.Shows("Reward in")) << "it promises nothing";
            ShotIfAsked(game, "interstitial.png");
            game.Tap("Skip");
            game.Wait(0.5);
            EXPECT_FALSE(AdvertShows(game)) << "skipped at once";
        } else {
            // Eighty looks a tenth of a second apart watch for about eight seconds, well beyond
            // the 3 allowed for the advert in the other branch. Looking often also catches an
            // advert that shows only briefly.
            for (int look = 0; look < 80; ++look) {
                ASSERT_FALSE(AdvertShows(game)) << "at " << look * 0.1 << " s";
                game.Wait(0.1);
            }
        }
        game.Tap("Restart", 0, 10); // the crash screen is still there
        game.WaitUntil("the new start", [&] { return IsRacing(game); });
        EXPECT_EQ(game.Status().errors, 0) << game.Log();
    }
}

/// The figure on the results' line that `source` names, "Driving bonus" for one.
int ResultsLine(GameClient& game, const std::string& source)
{
    const std::vector<SeenWidget> seen = game.Widgets();
    // The name must match the widget's whole text. Fail must not return here or at the end: the
    // iterator is read next, and the function has no other value to give.
    const auto named = std::ranges::find(seen, source, &SeenWidget::text);
    if (named == seen.end())
        game.Fail("no results line " + source);
    // Takes the first label to the right whose middle is less than 4 away in height: for a name
    // centred at 300, a label at 302 is on the line and one at 306 is not.
    for (const SeenWidget& widget : seen)
        if (widget.name == "Label" && widget.x > named->x && std::abs(widget.CentreY() - named->CentreY()) < 4)
            return std::stoi(widget.text);
    game.Fail("no figure on the line " + source);
}

// What two separately driven races can be compared by. Earnings on the road depend on the drive,
// so they are left out of credit and blitz.
struct RacePay {
    int credit = 0; ///< the race's own, without what was earned on the road
    int blitz = 0;  ///< likewise
    int exp = 0;
};

/// The first boss's race won by touch, with the VIP pass bought in the store before or not.
RacePay WinTheFirstRace(bool vip)
{
    GameClient game;
    Json changes = EveryRaceOpen();
    // Everything starts at 0, so the record after the race holds the gains alone. Zeros are laid
    // over the open races' record, and both then go over the returning player's.
    changes.update({{"credit", 0}, {"blitz", 0}, {"totalExp", 0}});
    StoreReturningPlayer(game, changes);
    GoToMainMenu(game);
    if (vip) {
        OpenStore(game);
        game.Tap("ShowOfferList");
        Buy(game, "vip.member");
        game.Tap("CloseIAPShop");
        ArriveAt(game, "Menu");
    }
    EnterRaceByTouch(game, "Point 1-3A");
    RaceDriver(game, {.style = DrivingStyle::Grip}).DriveRace();
    if (game.Status().race != "Win")
        game.Fail("the race was not won");
    // The results must have run to their end before their lines are read, since those figures are
    // subtracted below.
    game.WaitUntil(
        "the results' end", [&] { return game.CanTap("Next"); }, 90);
    const Json record = game.Record();
    EXPECT_EQ(record["level"], 0) << "no level's prize mixes in";
    EXPECT_EQ(game.Status().errors, 0) << game.Log();
    // Takes the road earnings back out: a record of 5200 credit with a driving bonus of 1200
    // leaves 4000 for the race.
    return {record["credit"].get<int>() - ResultsLine(game, "Driving bonus"),
            record["blitz"].get<int>() - ResultsLine(game, "Picked up"), record["totalExp"].get<int>()};
}

TEST(StorePlay, TheVipPassRaisesAWonRacesCreditAndBlitzByAQuarterAndItsExperienceByAHalf)
{
    const RacePay without = WinTheFirstRace(false);
    const RacePay with = WinTheFirstRace(true);
    ASSERT_GT(without.credit, 0);
    // The quarter is rounded down as a whole number: 4001 without the pass gives 4001 + 1000 =
    // 5001 with it.
    EXPECT_EQ(with.credit, without.credit + without.credit * 25 / 100);
    EXPECT_EQ(with.blitz, without.blitz + without.blitz * 25 / 100);
    // The figure without the pass is already doubled, so halving it first gives the race's own
    // experience: 240 becomes 120, and 360 is expected.
    EXPECT_EQ(with.exp, without.exp / 2 * 3) << "twice the race's experience, raised by half";
}

/// Every text that shows lies inside the window.
void ExpectTextsFit(GameClient& game, const std::string& where)
{
    // Looks at what is on screen at the moment of the call, so each screen and tab needs its own
    // call. The checks do not stop at the first failure, and one run therefore names every text
    // that sticks out.
    const std::vector<SeenWidget> seen = game.Widgets();
    const float width = static_cast<float>(game.Options().width);
    const float height = static_cast<float>(game.Options().height);
    std::vector<SeenWidget> texts;
    for (const SeenWidget& widget : seen)
        if (!widget.text.empty()) {
            EXPECT_GE(widget.x, 0) << where << ": " << widget.text;
            EXPECT_GE(widget.y, 0) << where << ": " << widget.text;
            // Half a unit of slack at the right and bottom edges: in a window 960 wide, a text
            // ending at 960.4 passes and one ending at 960.6 fails.
            EXPECT_LE(widget.x + widget.width, width + 0.5f) << where << ": " << widget.text;
            EXPECT_LE(widget.y + widget.height, height + 0.5f) << where << ": " << widget.text;
        }
}

// The parameter is the window's width at a height of 720: 960 gives a 4:3 window, 1680 a very wide
// one of 7:3.
class StoreShapes : public testing::TestWithParam<int> {};

TEST_P(StoreShapes, TheStoreTheSheetAndTheOfferFitTheWindow)
{
    GameClient game({.width = GetParam(), .height = 720, .environment = {}});
    StoreReturningPlayer(game, {{"playtime", 2000}});
    ArriveAt(game, "Start");
    game.Tap("StartGame");
    ArriveAt(game, "PopUpOffers");
    ExpectTextsFit(game, "the offer's pop-up");
    ShotIfAsked(game, fmt::format("popup_{}.png", GetParam()));
    game.Tap("ClosePopUpOffers");
    ArriveAt(game, "Menu");
    OpenStore(game);
    // The offers come last so that their list is still open when the pass is tapped after the
    // loop.
    for (const char* tab : {"ShowMainStoreList", "ShowOfferList"}) {
        game.Tap(tab);
        game.Wait(0.5);
        ExpectTextsFit(game, tab);
        ShotIfAsked(game, fmt::format("store_{}_{}.png", tab, GetParam()));
    }
    game.Tap("vip.member");
    game.WaitUntil(
        "the store's sheet", [&] { return game.CanTap("ConfirmPurchase"); }, 5);
    ExpectTextsFit(game, "the sheet");
    game.Tap("CancelPurchase");
    EXPECT_EQ(game.Status().errors, 0) << game.Log();
}

INSTANTIATE_TEST_SUITE_P(StorePlay, StoreShapes, testing::Values(960, 1680));

/// Kills the game while the sheet's Buy is answered and the purchase is granted, at `delay`.
void KillWhileBuying(GameClient& game, const std::string& product, std::chrono::microseconds delay)
{
    // The card must already be in view, as nothing is dragged here. The sheet is opened before the
    // timed part, so the delay runs against the purchase and not against the sheet's arrival.
    game.Tap(product);
    game.WaitUntil(
        "the store's sheet", [&] { return game.CanTap("ConfirmPurchase"); }, 5);
    const SeenWidget buy = game.Buttons("ConfirmPurchase").at(0);
    const Json down = {{"do", "touch"}, {"id", 0}, {"phase", "down"}, {"x", buy.CentreX()}, {"y", buy.CentreY()}};
    // A copy keeps the finger's id and place, so press and release make one tap on the button. The
    // six frames after it give the purchase time to run while the kill is pending.
    Json up = down;
    up["phase"] = "up";
    game.KillDuring({down, {{"do", "wait"}, {"frames", 1}}, up, {{"do", "wait"}, {"frames", 6}}}, delay);
}

// TORVASK_PURCHASE_KILLS sets how many a product; the game is relaunched twice after each.
TEST(StorePlay, AKillInTheMiddleOfAPurchaseGrantsItOnceAfterARelaunchOrNotAtAll)
{
    const char* asked = std::getenv("TORVASK_PURCHASE_KILLS");
    // Six kills a product unless the variable says otherwise. A text that is not a number counts
    // as 0, and then no kill is tried.
    const int kills = asked ? std::atoi(asked) : 6;
    // A fixed seed, so the drawn delays repeat from run to run; the products share the one
    // sequence.
    std::mt19937 random(5);
    struct Case {
        const char* product;
        const char* field;
        int amount;
    };
    int granted = 0;
    int total = 0;
    for (const Case& item :
         {Case{"credit.50000", "credit", 50000}, Case{"blitz.1000", "blitz", 1000}, Case{"offer.b", "credit", 60000}}) {
        GameClient game;
        StoreReturningPlayer(game, {{"credit", 0}, {"blitz", 0}});
        // The balance that the last finished round left behind. It grows by `amount` with each
        // purchase that was paid: for credit.50000, a paid kill and then an unpaid one leave 50000
        // both times.
        int expected = 0;
        for (int kill = 0; kill < kills; ++kill) {
            SCOPED_TRACE(fmt::format("{}, kill {}", item.product, kill));
            GoToMainMenu(game);
            OpenStore(game);
            if (std::string(item.product).starts_with("offer"))
                game.Tap("ShowOfferList");
            else
                game.Tap("ShowMainStoreList");
            game.Wait(0.3);
            Reveal(game, item.product);
            if (std::string(item.product).starts_with("offer") && expected > 0)
                break; // sold once: it is owned now
            // From 16 us to 130 ms: the receipt, the grant and its save each take a few milliseconds.
            const double delay = std::exp2(std::uniform_real_distribution(4.0, 17.0)(random));
            // The exponent is what is drawn evenly, from 2^4 = 16 to 2^17 = 131072 microseconds,
            // so every doubling is equally likely and about half the kills come within 1.5 ms.
            KillWhileBuying(game, item.product, std::chrono::microseconds(std::lround(delay)));
            game.Relaunch();
            ArriveAt(game, "Start");
            game.Wait(1);
            const int after = game.StoredRecord()[item.field];
            // Two outcomes are allowed, nothing or the full amount. A part of it or a double grant
            // fails, and the balance is printed.
            ASSERT_TRUE(after == expected || after == expected + item.amount) << after;
            granted += after != expected;
            ++total;
            expected = after;
            // A second start with no purchase in between: one that was left open must not be paid
            // now, nor a paid one again.
            game.Relaunch();
            ArriveAt(game, "Start");
            game.Wait(1);
            ASSERT_EQ(game.StoredRecord()[item.field], expected) << "nothing is granted late, or twice";
        }
    }
    // The share is printed and not checked, because where a kill lands depends on the machine's
    // speed. It tells whether the delays reached both sides of the grant.
    std::cout << granted << " of " << total << " purchases cut off by a kill had been paid\n";
}

} // namespace
} // namespace torvask
