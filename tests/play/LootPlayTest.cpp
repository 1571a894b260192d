// Loot by touch: supply chests wait out their hours, are skipped for blitz and open into a reveal; boxes are bought
// with blitz or a key. The record gains exactly what the reveal showed, once.
#include "bot/Steps.h"

#include <gtest/gtest.h>

#include <regex>

namespace torvask {
namespace {

Json Chest(int type, int bundle, const char* wait, int fee, int state = 1)
{
    return {{"state", state}, {"type", type}, {"supplyDropId", bundle}, {"countdownStart", wait}, {"blitzFee", fee}};
}

int BagCount(const Json& record)
{
    int count = 0;
    for (const auto& [part, quantity] : record["bag"].items())
        count += quantity.get<int>();
    for (const auto& [part, quantity] : record["blueprintContainer"].items())
        count += quantity.get<int>();
    return count;
}

/// What a reveal showed: the parts' quantities, and the credit and blitz it counted up.
struct Shown {
    int parts = 0;
    int credit = 0;
    int blitz = 0;
    int taps = 0;
};

// Taps through a reveal, reading each prize off the screen as it is shown, until the screen is back, or until it has
// tapped `taps` times.
Shown WatchReveal(GameClient& game, int taps = -1)
{
    Shown shown;
    const std::regex quantity(R"(x(\d+)\s*$)");
    game.WaitForText("Your box holds", 20);
    int quiet = 0;
    game.WaitUntil(
        "the end of the reveal",
        [&] {
            const std::vector<SeenWidget> buttons = game.Buttons("ProceedAction");
            if (shown.taps == taps)
                return true;
            if (buttons.empty()) {
                quiet = game.Shows("Your box holds") ? 0 : quiet + 1;
                game.Wait(0.3);
                return quiet > 3;
            }
            const std::vector<SeenWidget> seen = game.Widgets();
            for (std::size_t index = 0; index < seen.size(); ++index) {
                std::smatch found;
                if (seen[index].name == "PrizeLabel" && std::regex_search(seen[index].text, found, quantity))
                    shown.parts += std::stoi(found[1]);
                const std::string& text = seen[index].text;
                if (seen[index].name == "Figure" && text.find('+') != std::string::npos) {
                    // The prize's kind is the next text on the screen.
                    std::size_t kind = index + 1;
                    while (kind < seen.size() && seen[kind].text.empty())
                        ++kind;
                    const bool credit =
                        kind < seen.size() && (seen[kind].text == "Credit" || seen[kind].text == "CREDIT");
                    (credit ? shown.credit : shown.blitz) = std::stoi(text.substr(text.find('+') + 1));
                }
            }
            game.Wait(0.4); // the count-up ends before the button takes a tap
            game.TapAt(buttons.front().CentreX(), buttons.front().CentreY());
            ++shown.taps;
            game.Wait(0.8);
            return false;
        },
        60);
    return shown;
}

void OpenSupplyDrops(GameClient& game)
{
    game.Tap("SupplyDropMenu");
    game.WaitForMenu("SupplyDrop");
    game.Wait(0.5);
}

TEST(Loot, ChestsWaitTheirHoursOrAreSkippedForBlitzAndPayWhatTheRevealShows)
{
    GameClient game;
    StoreReturningPlayer(
        game,
        {{"blitz", 100},
         {"credit", 0},
         {"bag", Json::object()},
         {"defeatedBoss", {{"boss_01", 1}}}, // the third slot opens with the first boss
         {"supplies",
          {{"0", Chest(0, 0, "04:00:00", 9)}, {"1", Chest(1, 1, "08:00:00", 30)}, {"2", Chest(0, 2, "04:00:00", 9)}}}});
    GoToMainMenu(game);
    OpenSupplyDrops(game);

    // The first waits out its four hours on the clocks.
    game.Tap("SupplySlot1");
    game.Tap("StartUnlock");
    game.Wait(0.5);
    EXPECT_TRUE(game.Shows("03:59:5")) << "the countdown runs";
    game.Ask("device", {{"hours", 3}});
    game.Tap("Close");
    OpenSupplyDrops(game);
    EXPECT_FALSE(game.Shows("Ready!")) << "an hour is left";
    game.Ask("device", {{"hours", 1.1}});
    game.Tap("Close");
    OpenSupplyDrops(game);
    EXPECT_TRUE(game.Shows("Ready!"));

    // The second is skipped for its fee.
    game.Tap("SupplySlot2");
    game.Tap("StartUnlock");
    game.Tap("SupplySlot2");
    game.Tap("SkipTime");
    game.Wait(0.5);
    Json record = game.Record();
    EXPECT_EQ(record["blitz"], 70);
    EXPECT_EQ(record["supplies"]["1"]["state"], 3);

    // The third is cut by adverts: one takes two hours off, and one under three hours left makes it ready.
    game.Tap("SupplySlot3");
    game.Tap("StartUnlock");
    for (int advert = 0; advert < 2; ++advert) {
        game.Tap("SupplySlot3");
        game.Tap("ProceedAds");
        game.WaitForText("Reward in", 5);
        game.Wait(16);
        if (advert == 0) {
            EXPECT_TRUE(game.Shows("01:59:")) << "two hours off";
            game.Tap("HidePrompt");
        }
    }
    game.Wait(0.5);
    EXPECT_EQ(game.Record()["adsCount"], 3);
    EXPECT_EQ(game.Record()["supplies"]["2"]["state"], 3);

    // Each opens into its reveal, which pays what it shows.
    for (const char* slot : {"SupplySlot1", "SupplySlot2", "SupplySlot3"}) {
        const Json before = game.Record();
        game.Tap(slot);
        game.Tap("OpenBoxes");
        const Shown shown = WatchReveal(game);
        const Json after = game.Record();
        EXPECT_GT(shown.parts, 0) << slot;
        EXPECT_EQ(BagCount(after) - BagCount(before), shown.parts) << slot;
        EXPECT_EQ(after["credit"].get<int>() - before["credit"].get<int>(), shown.credit) << slot;
        EXPECT_EQ(after["blitz"].get<int>() - before["blitz"].get<int>(), shown.blitz) << slot;
    }
    record = game.Record();
    EXPECT_EQ(record["supplies"]["0"]["state"], 0);
    EXPECT_EQ(record["supplies"]["1"]["state"], 0);
    EXPECT_EQ(record["supplies"]["2"]["state"], 0);
    EXPECT_EQ(game.Status().errors, 0) << game.Log();
}

TEST(Loot, BoxesAreBoughtWithBlitzOrAKeyAndRefusedWhenShort)
{
    GameClient game;
    StoreReturningPlayer(game, {{"blitz", 100}, {"lootboxKeys", {{"common", 0}, {"rare", 1}, {"epic", 0}}}});
    GoToMainMenu(game);
    OpenSupplyDrops(game);

    // An Epic box costs more than the player has: the prompt stays and nothing is taken.
    game.Tap("BuyLootbox", 2);
    game.Tap("Unlock");
    game.Wait(0.5);
    EXPECT_TRUE(game.Shows("Not Enough Blitz"));
    game.Tap("CloseAlertCurrency");
    EXPECT_EQ(game.Record()["blitz"], 100);
    EXPECT_FALSE(game.CanTap("OpenBoxes"));
    EXPECT_FALSE(game.CanTap("UnlockWithKey")) << "there is no Epic key";
    game.Tap("CloseBoxPrompt");
    game.Wait(0.5);

    // The drop-chance view shows the content's levels.
    game.Tap("ChanceDetails", 1);
    game.Wait(0.5);
    EXPECT_TRUE(game.Shows("Drop chances"));
    game.Tap("HideChances");

    game.Tap("BuyLootbox", 1);
    game.Tap("UnlockWithKey");
    game.Tap("OpenBoxes");
    WatchReveal(game);
    Json record = game.Record();
    EXPECT_EQ(record["lootboxKeys"]["rare"], 0);
    EXPECT_GE(record["blitz"].get<int>(), 100) << "a key pays for the box";

    const int blitz = record["blitz"];
    game.Tap("BuyLootbox", 0);
    game.Tap("Unlock");
    game.Tap("OpenBoxes");
    const Shown shown = WatchReveal(game);
    record = game.Record();
    EXPECT_EQ(record["blitz"].get<int>(), blitz - 30 + shown.blitz);
    EXPECT_EQ(game.Status().errors, 0) << game.Log();
}

// A news item pays once and then shows "Claimed"; a code pays once, letter for letter, and says when it is used.
TEST(Loot, NewsPaysOnceAndACodeOnlyAsItIsWritten)
{
    GameClient game;
    StoreReturningPlayer(game, {{"credit", 100}, {"blitz", 10}});
    GoToMainMenu(game);
    EXPECT_TRUE(game.Shows("News"));
    game.Tap("NewsLetter");
    game.WaitForMenu("NewsletterReedemCode");

    game.Tap("News_welcome_to_the_street");
    game.Tap("ClaimReward");
    game.Wait(0.5);
    EXPECT_EQ(game.StoredRecord()["credit"], 600) << "saved as it is paid";
    game.Tap("News_welcome_to_the_street");
    game.Wait(0.5);
    EXPECT_TRUE(game.Shows("Claimed"));
    EXPECT_FALSE(game.CanTap("ClaimReward"));
    game.Tap("CloseNews");

    // A box from the news opens on the pedestal, and no supply slot is used.
    const Json slots = game.Record()["supplies"];
    game.Tap("News_rare_crate_drop");
    game.Tap("ClaimReward");
    game.Tap("OpenBoxes");
    WatchReveal(game);
    EXPECT_EQ(game.Record()["supplies"], slots);
    EXPECT_EQ(game.Record()["newsletters"].size(), 2u);

    game.Tap("ShowReedem");
    const auto redeem = [&game](const std::string& code) {
        game.Tap("CodeInput");
        for (int key = 0; key < 16; ++key)
            game.PressKey("Backspace");
        game.Type(code);
        game.Tap("Reedem");
        game.Wait(0.5);
        return game.StoredRecord()["blitz"].get<int>();
    };
    const int blitz = game.Record()["blitz"];
    EXPECT_EQ(redeem("neonnight"), blitz) << "another case is another code";
    EXPECT_EQ(redeem("NOSUCHCODE"), blitz);
    EXPECT_EQ(redeem("NEONNIGHT"), blitz + 50);
    EXPECT_EQ(redeem("NEONNIGHT"), blitz + 50);
    EXPECT_TRUE(game.Shows("Code already used"));
    EXPECT_EQ(game.Record()["codex"], Json::array({"NEONNIGHT"}));

    game.Tap("Close");
    game.WaitForMenu("Menu");
    EXPECT_EQ(game.Status().errors, 0) << game.Log();
}

// The game stopped at any step of a reveal keeps the box paid for and all it holds, and shows it no second time.
TEST(Loot, AKillAtAnyStepOfARevealLeavesTheBoxPaidOnce)
{
    GameClient game;
    StoreReturningPlayer(game, {{"blitz", 500}, {"bag", Json::object()}});
    for (int taps = 0; taps < 4; ++taps) {
        SCOPED_TRACE(taps);
        GoToMainMenu(game);
        OpenSupplyDrops(game);
        const Json before = game.Record();
        game.Tap("BuyLootbox", 0);
        game.Tap("Unlock");
        game.Tap("OpenBoxes");
        const Shown shown = WatchReveal(game, taps);
        game.Kill();
        game.Relaunch();

        const Json stored = game.StoredRecord();
        const int parts = BagCount(stored) - BagCount(before);
        EXPECT_GE(parts, shown.parts) << "what was shown is kept";
        if (stored["blitz"].get<int>() < before["blitz"].get<int>()) {
            EXPECT_GT(parts, 0) << "a box paid for is a box opened";
        }
        ArriveAt(game, "Start");
        game.Wait(2);
        Json again = game.StoredRecord();
        EXPECT_EQ(BagCount(again), BagCount(stored)) << "nothing is paid twice";
        EXPECT_EQ(again["blitz"], stored["blitz"]);
        EXPECT_EQ(game.Status().errors, 0) << game.Log();
    }
}

} // namespace
} // namespace torvask
