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

// Taps through a reveal, reading each prize off the screen as it is shown, until the screen is back.
Shown WatchReveal(GameClient& game)
{
    Shown shown;
    const std::regex quantity(R"(x(\d+)\s*$)");
    game.WaitForText("Your box holds", 20);
    int quiet = 0;
    game.WaitUntil(
        "the end of the reveal",
        [&] {
            const std::vector<SeenWidget> buttons = game.Buttons("ProceedAction");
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
    StoreReturningPlayer(game, {{"blitz", 100},
                                {"credit", 0},
                                {"bag", Json::object()},
                                {"supplies", {{"0", Chest(0, 0, "04:00:00", 9)}, {"1", Chest(1, 1, "08:00:00", 30)}}}});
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

    // Each opens into its reveal, which pays what it shows.
    for (const char* slot : {"SupplySlot1", "SupplySlot2"}) {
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

} // namespace
} // namespace torvask
