// A race that raises the level and awards a loot box: the record gets what the screens show, once.
#include "bot/RaceDriver.h"
#include "bot/Steps.h"

#include <gtest/gtest.h>

namespace torvask {
namespace {

constexpr const char* point = "Point 1-2C";
// Close enough to the next level that this one win reaches level 1 and brings one skill point.
constexpr int startingExp = 900;

// Credit and blitz start at zero, so that what the record holds afterwards is exactly what was
// won. Returns with the result screens still to come, and stops the test if the race was not won,
// since nothing after it would have a meaning.
void WinTheRace(GameClient& game)
{
    LaunchIntoRace(game, point, {{"totalExp", startingExp}, {"credit", 0}, {"blitz", 0}});
    RaceDriver(game).DriveRace();
    if (game.Status().race != "Win")
        game.Fail("the race was not won");
}

void WinAndReachTheMap(GameClient& game)
{
    WinTheRace(game);
    game.Tap("Next", 0, 60);
    game.WaitForMenu("StageSelect");
}

void ExpectSameWinnings(const Json& record, const Json& expected)
{
    for (const char* key : {"credit", "blitz", "totalExp", "level", "skillPoint", "bag", "races", "totalReputation"})
        EXPECT_EQ(record[key], expected[key]) << key;
}

// "XP +120" gives 120. Without a plus, npos + 1 wraps round to 0 and the text is read from its
// beginning.
int NumberAfterPlus(const std::string& text)
{
    return std::stoi(text.substr(text.find('+') + 1));
}

// Reads every "+amount" off the screens, while hammering on the corner where the buttons come.
struct Onlooker {
    std::vector<int> amounts;
    int exp = 0;
    int shown = 0;

    void Look(GameClient& game)
    {
        int now = 0;
        for (const SeenWidget& widget : game.Widgets()) {
            if (widget.name == "Gain")
                exp = NumberAfterPlus(widget.text);
            if (widget.name == "Figure" && widget.text.find('+') != std::string::npos)
                now = NumberAfterPlus(widget.text);
        }
        // An amount is noted when it first appears, not at every look: +200, +200, nothing, +200
        // gives two entries. A look without an amount sets shown back to 0, which lets the same
        // number count again.
        if (now != 0 && now != shown)
            amounts.push_back(now);
        shown = now;
        // No tap once the map is there, or it would land on the map itself.
        if (game.Status().menu != "StageSelect")
            game.TapAt(1120, 640);
    }
};

TEST(Rewards, TheRecordGetsWhatTheScreensShowHoweverFastOneTaps)
{
    GameClient game;
    WinTheRace(game);
    Onlooker seen;
    // The map also comes up before the box opens, so waiting for it alone would end too early. The
    // box's menu has to be seen first, and then the map again.
    for (const char* menu : {"LootRewardRace", "StageSelect"}) {
        const auto arrived = [&] {
            seen.Look(game);
            return game.Status().menu == menu;
        };
        game.WaitUntil(menu, arrived, 120);
    }
    ReturnToMap(game);

    // Credit and blitz take turns: the level's, the race's, and the box's, which need not hold blitz.
    ASSERT_GE(seen.amounts.size(), 5);
    ASSERT_LE(seen.amounts.size(), 6);
    // If the box held no blitz there are five amounts, and this adds a 0 as the sixth so that the
    // sums below can read it.
    seen.amounts.resize(6);
    const Json record = game.Record();
    EXPECT_EQ(record["credit"], seen.amounts[0] + seen.amounts[2] + seen.amounts[4]);
    EXPECT_EQ(record["blitz"], seen.amounts[1] + seen.amounts[3] + seen.amounts[5]);
    // The collected totals take in the level's and the race's amounts, but not the box's.
    EXPECT_EQ(record["creditCollected"], seen.amounts[0] + seen.amounts[2]);
    EXPECT_EQ(record["blitzCollected"], seen.amounts[1] + seen.amounts[3]);
    EXPECT_EQ(record["totalExp"], startingExp + seen.exp);
    EXPECT_EQ(record["level"], 1);
    EXPECT_EQ(record["skillPoint"], 1);
    EXPECT_EQ(game.Status().errors, 0) << game.Log();
}

// One seed and one driver give one race, so an undisturbed game says what every other must end with.
TEST(Rewards, AQuitAtAnyMomentPaysTheRaceAndTheLevelOnce)
{
    GameClient undisturbed;
    WinAndReachTheMap(undisturbed);
    const Json expected = undisturbed.Record();

    for (const std::string moment : {"You Win", "XP", "Level Up", "RACE PRIZE", "Next", "the loading screen"}) {
        SCOPED_TRACE(moment);
        GameClient game;
        WinTheRace(game);
        // This moment is a scene and not a text on the screen, so it needs a wait of its own.
        if (moment == "the loading screen") {
            game.Tap("Next", 0, 60);
            game.WaitUntil(moment, [&] { return game.Status().scene == "LoadingScreen"; });
        } else {
            game.WaitForText(moment, 60);
            game.Wait(0.4);
        }
        game.Relaunch();
        GoToMainMenu(game);
        ExpectSameWinnings(game.Record(), expected);
    }
}

// A phone may end a game that is in the background without a word.
TEST(Rewards, LosingTheFocusInTheResultsSavesTheWholeWinAndTheScreensGoOn)
{
    GameClient undisturbed;
    WinAndReachTheMap(undisturbed);
    const Json expected = undisturbed.Record();

    GameClient game;
    WinTheRace(game);
    game.WaitForText("You Win", 60);
    game.Ask("device", {{"focus", false}});
    // Read while the focus is still away, so the win has to be stored by then, though its screens
    // have yet to be shown.
    ExpectSameWinnings(game.StoredRecord(), expected);
    game.Ask("device", {{"focus", true}});
    for (const char* text : {"XP", "Level Up", "RACE PRIZE"})
        game.WaitForText(text, 60);
    game.Tap("Next", 0, 60);
    game.WaitForMenu("StageSelect");
    // Compared before the box opens, because the expected record was also taken on the map,
    // without the loot. It shows that the remaining screens did not pay a second time.
    ExpectSameWinnings(game.Record(), expected);
    game.WaitForMenu("LootRewardRace");
}

TEST(Rewards, APowerCutWhileTheBoxOpensNeverKeepsTheMarkWithoutTheLoot)
{
    GameClient game;
    WinAndReachTheMap(game);
    // Taken on the map, with the win paid but the box still closed, so any gain found after the
    // kill is the box's.
    const Json before = game.StoredRecord();
    game.WaitForMenu("LootRewardRace");
    game.Kill();
    game.Relaunch();

    const Json after = game.StoredRecord();
    ASSERT_EQ(after["races"][point]["state"], 3);
    EXPECT_GT(after["credit"], before["credit"]);
    EXPECT_NE(after["bag"], before["bag"]);
}

} // namespace
} // namespace torvask
