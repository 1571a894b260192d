// Every advert button by touch: each pays exactly what it promises once watched to the end, and nothing when skipped.
#include "bot/RaceDriver.h"
#include "bot/Steps.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace torvask {
namespace {

// Must match the length of the clip that the game plays: Watch waits half a second more and then
// expects the countdown to be gone.
constexpr double clipSeconds = 15;

/// Taps the button, and waits until its advert has played to its end.
void Watch(GameClient& game, const std::string& button)
{
    game.Tap(button);
    game.WaitUntil(
        "the advert", [&] { return game.Shows("Reward in"); }, 5);
    // Counted from the moment the countdown was seen, not from the tap, which may lie up to five
    // seconds earlier.
    game.Wait(clipSeconds + 0.5);
    EXPECT_FALSE(game.Shows("Reward in")) << "the clip is over";
}

// Leaves an advert early, checking on the way that Skip is still refused two seconds in. Callers
// compare the game's data before and after, and use the same button again for Watch, so a skip
// must not use up the offer.
void SkipAfterFiveSeconds(GameClient& game, const std::string& button)
{
    game.Tap(button);
    game.WaitUntil(
        "the advert", [&] { return game.Shows("Reward in"); }, 5);
    game.Wait(2);
    EXPECT_FALSE(game.CanTap("Skip")) << "not yet";
    game.Tap("Skip", 0, 5);
    game.Wait(0.5);
}

/// For the store page: TORVASK_SHOTS names a folder.
void ShotIfAsked(GameClient& game, const std::string& name)
{
    // Without the variable no picture is taken, and the test runs the same.
    if (const char* folder = std::getenv("TORVASK_SHOTS"))
        game.Shot(std::string(folder) + "/" + name);
}

int BlitzOf(GameClient& game)
{
    return game.Record()["blitz"];
}

TEST(AdvertPlay, TheLadderPaysEachRungOnceWatchedAndNothingForASkip)
{
    GameClient game;
    // Starting from zero makes the balance equal to the sum of the prizes paid.
    StoreReturningPlayer(game, {{"blitz", 0}});
    GoToMainMenu(game);
    game.Tap("ShowRewardAds");
    ArriveAt(game, "RewardAds");
    EXPECT_TRUE(game.Shows("RESET IN : 07:59"));
    ShotIfAsked(game, "ladder.png");

    game.Tap("Rung1");
    game.WaitUntil(
        "the advert", [&] { return game.Shows("Reward in"); }, 5);
    // Skipped by hand here, because the picture has to be taken while the advert is still on the
    // screen.
    game.Wait(6);
    ShotIfAsked(game, "advert.png");
    game.Tap("Skip");
    game.Wait(0.5);
    // Leaves time for a wrong payment to arrive before the balance is read.
    game.Wait(4);
    EXPECT_EQ(BlitzOf(game), 0);
    game.Tap("Rung2"); // locked: nothing plays
    game.Wait(0.5);
    // The skipped first rung did not open the second.
    EXPECT_FALSE(game.Shows("Reward in"));

    int expected = 0;
    // The expected balance grows to 15, 40, 75 and then 125. Each round ends back on the ladder's
    // page, where the next rung can be tapped.
    for (const auto& [rung, blitz] : {std::pair("Rung1", 15), {"Rung2", 25}, {"Rung3", 35}, {"Rung4", 50}}) {
        Watch(game, rung);
        game.WaitForText("Reward", 3);
        game.Tap("ProceedAction", 0, 5); // the blitz counts up, then waits for a tap
        ArriveAt(game, "RewardAds");
        expected += blitz;
        EXPECT_EQ(BlitzOf(game), expected) << rung;
    }
    Watch(game, "Rung5");
    game.Tap("OpenBoxes", 0, 5); // a Rare box on the pedestal
    game.WaitForText("Your box holds", 20);
    // Counts the looks in a row that found neither a button nor the box's text.
    int quiet = 0;
    game.WaitUntil(
        "the box's prizes",
        [&] {
            // The number of prizes is not known, so every button on the screen is tapped by its
            // position at each look.
            const std::vector<SeenWidget> buttons = game.Buttons("ProceedAction");
            for (const SeenWidget& button : buttons)
                game.TapAt(button.CentreX(), button.CentreY());
            // One empty look may fall between two prizes. Only the fourth in a row, with 0.4 s
            // after each, counts as the end; anything seen in between starts the count again.
            quiet = buttons.empty() && !game.Shows("Your box holds") ? quiet + 1 : 0;
            game.Wait(0.4);
            return quiet > 3;
        },
        60);
    EXPECT_EQ(game.Status().menu, "RewardAds");
    // AdsData is a string that itself holds JSON, hence the second parse. Five rungs were watched,
    // and the skip did not count as one.
    EXPECT_EQ(Json::parse(game.Get("AdsData").get<std::string>())["indexAds"], 5);
    EXPECT_GE(BlitzOf(game), expected) << "the box may hold blitz too";
    EXPECT_EQ(game.Status().errors, 0) << game.Log();
}

TEST(AdvertPlay, TheResultsAdvertPaysTheRaceCreditTwiceMoreOnceARace)
{
    GameClient game;
    // With both balances at zero, what the record holds after the race is what the race paid.
    LaunchIntoRace(game, "Point 1-1A", {{"credit", 0}, {"blitz", 0}});
    RaceDriver(game).DriveRace();
    ASSERT_EQ(game.Status().race, "Win");
    game.WaitUntil(
        "the bonus button", [&] { return game.CanTap("ShowRaceAdvert"); }, 60);
    game.Wait(0.5);
    // Taken before the advert, as the figure that the payment is measured against.
    const Json before = game.Record();
    const int raceCredit = before["credit"];
    // With nothing earned, three times nothing would pass without any payment.
    ASSERT_GT(raceCredit, 0);

    Watch(game, "ShowRaceAdvert");
    game.WaitUntil(
        "the bonus paid", [&] { return game.CanTap("Next"); }, 20);
    // The advert adds the race's credit twice: 200 earned becomes 600. The blitz is added once, so
    // it doubles.
    EXPECT_EQ(game.Record()["credit"], raceCredit * 3);
    EXPECT_EQ(game.Record()["blitz"], before["blitz"].get<int>() * 2);

    game.Tap("ShowRaceAdvert"); // once a race
    game.Wait(1);
    EXPECT_FALSE(game.Shows("Reward in"));
    EXPECT_EQ(game.Record()["credit"], raceCredit * 3);
    EXPECT_EQ(game.Status().errors, 0) << game.Log();
}

TEST(AdvertPlay, TheRequirementAdvertTopsUpTheCreditForTheUpgrade)
{
    // Plenty of each part, so that credit is the only requirement left to miss.
    Json bag;
    for (const char* part :
         {"spark_plug",   "air_filter",   "exhaust",  "piston",    "camshaft",   "intercooler", "turbo",
          "engine_block", "engine_oil",   "clutch",   "injector",  "flywheel",   "driveshaft",  "gearbox",
          "ecu",          "nitro_kit",    "tyre",     "brake_pad", "spring",     "sway_bar",    "brake_disc",
          "coilover",     "differential", "bolt_set", "toolbox",   "welding_kit"})
        bag[part] = 20;
    // The price of the first tier, read off the panel.
    int price = 0;
    {
        // This first game only serves to read the price, and is gone at the end of the block,
        // before the second starts with a record made to fit that price.
        GameClient game;
        StoreReturningPlayer(game, {{"credit", 0}, {"bag", bag}});
        GoToMainMenu(game);
        game.Tap("ShopMenu");
        ArriveAt(game, "Shop");
        game.Tap("ShopPerformance");
        game.Tap("OpenRequirementPerformance", 0);
        game.WaitForText("Required Credit", 3);
        const std::string text = game.TextOf("RequiredCredit");
        // Reads the figure after the colon: "Required Credit: 2500" gives 2500. The price must be
        // written in plain digits, since stoi stops at the first other character.
        price = std::stoi(text.substr(text.find(": ") + 2));
    }
    GameClient game;
    // Short by 50: with a price of 2500 the player starts with 2450.
    StoreReturningPlayer(game, {{"credit", price - 50}, {"bag", bag}});
    GoToMainMenu(game);
    game.Tap("ShopMenu");
    ArriveAt(game, "Shop");
    game.Tap("ShopPerformance");
    game.Tap("OpenRequirementPerformance", 0);
    SkipAfterFiveSeconds(game, "ProceedAds");
    EXPECT_EQ(game.Record()["credit"], price - 50) << "a skipped advert pays nothing";

    Watch(game, "ProceedAds");
    // Exactly the price, so the advert paid the missing 50 and no more.
    EXPECT_EQ(game.Record()["credit"], price) << "topped up";
    game.Tap("Proceed"); // the upgrade's own prompt
    game.Wait(2);
    const Json record = game.Record();
    EXPECT_EQ(record["credit"], 0) << "spent on the upgrade";
    // The whole price counts as spent, with the part that the advert paid.
    EXPECT_EQ(record["totalCreditSpend"], price);
    EXPECT_EQ(game.Status().errors, 0) << game.Log();
}

TEST(AdvertPlay, TheSupplyDropAdvertTakesTwoHoursOffItsChestOnceWatched)
{
    GameClient game;
    // One chest, in the slot stored under "0", which the screen offers as SupplySlot1. Its
    // countdown starts at eight hours.
    StoreReturningPlayer(
        game,
        {{"supplies",
          {{"0",
            {{"state", 1}, {"type", 1}, {"supplyDropId", 1}, {"countdownStart", "08:00:00"}, {"blitzFee", 30}}}}}});
    GoToMainMenu(game);
    game.Tap("SupplyDropMenu");
    game.WaitForMenu("SupplyDrop");
    game.Wait(0.5);
    game.Tap("SupplySlot1");
    game.WaitUntil(
        "the chest's prompt", [&] { return game.CanTap("ProceedAds"); }, 5);

    SkipAfterFiveSeconds(game, "ProceedAds");
    Json record = game.Record();
    // The stored start does not run down with the clock, so it can be compared exactly although
    // seconds have passed.
    EXPECT_EQ(record["supplies"]["0"]["countdownStart"], "08:00:00") << "a skipped advert takes nothing off";
    EXPECT_EQ(record["adsCount"], 4) << "but it is counted";

    Watch(game, "ProceedAds");
    record = game.Record();
    EXPECT_EQ(record["supplies"]["0"]["countdownStart"], "06:00:00");
    // One fewer again: the count falls with each advert begun, while only the watched one moved
    // the chest from 08:00:00 to 06:00:00.
    EXPECT_EQ(record["adsCount"], 3);
    EXPECT_EQ(game.Status().errors, 0) << game.Log();
}

TEST(AdvertPlay, TheDailyRunAdvertBringsNewRunnersOnceWatched)
{
    GameClient game;
    StoreReturningPlayer(game, EveryRaceOpen());
    GoToMainMenu(game);
    game.Tap("StageSelectMenu");
    ArriveAt(game, "StageSelect");
    game.Tap("Daily Run 1");
    // The condition also acts: at each look it taps whatever still stands between the map and the
    // daily run. The menu is checked first, so that nothing is tapped once the run is open.
    game.WaitUntil(
        "the daily run",
        [&] {
            if (game.Status().menu == "DailyRun")
                return true;
            if (game.CanTap("Daily Run 1"))
                game.Tap("Daily Run 1");
            if (game.CanTap("Proceed"))
                game.Tap("Proceed");
            game.Wait(0.5);
            return false;
        },
        20);
    ArriveAt(game, "DailyRun");
    // The runners of the first draw, compared as a whole with those after the skip and after the
    // watched advert.
    const Json drawn = game.Get("RunnerData");

    SkipAfterFiveSeconds(game, "ResetDailyRunAds");
    game.Wait(1);
    EXPECT_EQ(game.Get("RunnerData"), drawn) << "a skipped advert brings nobody new";

    game.Ask("device", {{"hours", 1}}); // a new draw is seeded by its moment
    Watch(game, "ResetDailyRunAds");
    game.Wait(1);
    EXPECT_NE(game.Get("RunnerData"), drawn);
    EXPECT_EQ(game.Status().errors, 0) << game.Log();
}

TEST(AdvertPlay, TheAchievementsAdvertPaysItsBlitzAgainOnceWatchedAndNothingWhenSkipped)
{
    GameClient game;
    // The first win, seen in the list before and not claimed yet.
    StoreReturningPlayer(game, {{"blitz", 0}, {"racesWon", 1}, {"userAchievement", {{"first_win", 0}}}});
    GoToMainMenu(game);
    game.Tap("ShowTaskMenu");
    ArriveAt(game, "TaskAchievement");
    game.Tap("AchievementTab");
    game.Wait(0.5);
    game.Tap("Claim");
    game.WaitUntil(
        "the reveal's advert", [&] { return game.CanTap("CommenceViewDoubleRewardBlitz"); }, 10);
    // The balance began at zero, so all of it is the achievement's prize.
    const int prize = BlitzOf(game);
    // A prize of zero would make the doubling below true without any payment.
    ASSERT_GT(prize, 0);

    SkipAfterFiveSeconds(game, "CommenceViewDoubleRewardBlitz");
    EXPECT_EQ(BlitzOf(game), prize) << "a skipped advert pays nothing";
    Watch(game, "CommenceViewDoubleRewardBlitz"); // still offered
    EXPECT_EQ(BlitzOf(game), 2 * prize);
    game.Tap("ProceedAction", 0, 10);
    // Time for a second payment to show, if closing the reveal made one.
    game.Wait(1);
    EXPECT_FALSE(game.CanTap("CommenceViewDoubleRewardBlitz")) << "once";
    EXPECT_EQ(BlitzOf(game), 2 * prize);
    EXPECT_EQ(game.Status().errors, 0) << game.Log();
}

} // namespace
} // namespace torvask
