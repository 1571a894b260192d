// Loot by touch: supply chests won on the road wait out their hours, are skipped for blitz or cut by adverts and open
// into a reveal; boxes are bought with blitz or a key. The record gains exactly what the reveal showed, once.
#include "bot/RaceDriver.h"
#include "bot/Steps.h"

#include <gtest/gtest.h>

#include <fmt/format.h>
#include <regex>

namespace torvask {
namespace {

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

/// The chests in the supply slots.
int Chests(const Json& record)
{
    int chests = 0;
    for (const auto& [slot, supply] : record["supplies"].items())
        chests += supply["state"].get<int>() != 0 ? 1 : 0;
    return chests;
}

/// Wins races by touch, each for the first time, until three supply slots hold a chest. A chest lies on the road of
/// such a race at a moment of its own, and is the player's only when the car drives through it and the race is won.
/// Each chest that the results screen tells of is in the slots on the map.
void WinRacesUntilThreeChests(GameClient& game)
{
    // The ordinary races of the first two districts; a lost one is left for the next.
    const char* points[] = {"Point 1-1B", "Point 1-2B", "Point 1-1A", "Point 1-2C", "Point 2-1A", "Point 2-2C",
                            "Point 2-1B", "Point 2-2B", "Point 1-2A", "Point 2-1C", "Point 1-1C", "Point 2-2A"};
    int races = 0;
    for (const char* point : points) {
        if (Chests(game.Record()) == 3)
            break;
        SCOPED_TRACE(point);
        const int before = Chests(game.Record());
        EnterRaceByTouch(game, point);
        RaceDriver(game).DriveRace();
        ++races;
        const bool won = RaceIsWon(game);
        bool told = false;
        ReturnToMap(game, [&] { told = told || game.Shows("You Got : Common boxes"); });
        if (game.CanTap("SurrenderClash")) {
            game.Tap("SurrenderClash");
            game.Wait(1);
        }
        EXPECT_EQ(Chests(game.Record()), before + (told ? 1 : 0)) << "a chest is told of exactly when it comes";
        EXPECT_TRUE(won || !told);
    }
    ASSERT_EQ(Chests(game.Record()), 3) << "after " << races << " races";
    for (const auto& [slot, supply] : game.Record()["supplies"].items())
        if (slot != "3") {
            EXPECT_EQ(supply["state"], 1) << slot;
            EXPECT_EQ(supply["type"], 0) << slot;
        }
    game.Tap("BackToMenu");
    game.WaitForMenu("Menu");
    game.Wait(0.6);
}

/// The hours of a chest's wait, as the record holds it ("04:00:00").
int WaitHours(const Json& supply)
{
    return std::stoi(supply["countdownStart"].get<std::string>().substr(0, 2));
}

TEST(Loot, ChestsWonOnTheRoadWaitTheirHoursOrAreSkippedForBlitzAndPayWhatTheRevealShows)
{
    GameClient game;
    Json changes = EveryRaceOpen();
    changes.update({{"bag", Json::object()}, {"defeatedBoss", {{"boss_01", 1}}}}); // the third slot opens
    StoreReturningPlayer(game, changes);
    GoToMainMenu(game);
    WinRacesUntilThreeChests(game);
    OpenSupplyDrops(game);

    // The first waits out its hours on the clocks.
    const int hours = WaitHours(game.Record()["supplies"]["0"]);
    game.Tap("SupplySlot1");
    game.Tap("StartUnlock");
    game.Wait(0.5);
    EXPECT_TRUE(game.Shows(fmt::format("0{}:59:5", hours - 1))) << "the countdown runs";
    game.Ask("device", {{"hours", hours - 1}});
    game.Tap("Close");
    OpenSupplyDrops(game);
    EXPECT_FALSE(game.Shows("Ready!")) << "an hour is left";
    game.Ask("device", {{"hours", 1.1}});
    game.Tap("Close");
    OpenSupplyDrops(game);
    EXPECT_TRUE(game.Shows("Ready!"));

    // The second is skipped for its fee.
    const int blitz = game.Record()["blitz"];
    const int fee = game.Record()["supplies"]["1"]["blitzFee"];
    game.Tap("SupplySlot2");
    game.Tap("StartUnlock");
    game.Tap("SupplySlot2");
    game.Tap("SkipTime");
    game.Wait(0.5);
    Json record = game.Record();
    EXPECT_EQ(record["blitz"], blitz - fee);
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
