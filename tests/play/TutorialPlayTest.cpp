/*
 * Plays through the tutorials that the screens open by themselves, as a new player meets them. One
 * walk goes from the main menu through the dealership, the shop and the map into a race; on each
 * screen it turns every page and checks that the highlight lies on the expected widget. The same
 * walk after a relaunch must find no tutorial, which the shared firstVisit flag tells the reading
 * step. The last test looks closer at the race's tutorial, which holds the car still and is
 * recorded only once it has been read.
 */
#include "bot/RaceDriver.h"
#include "bot/Steps.h"

#include <gtest/gtest.h>

namespace torvask {
namespace {

// Gives the first widget of that name, or nothing when none is shown. The result is a copy, since
// the list it was found in ends with the call.
std::optional<SeenWidget> Seen(GameClient& game, const std::string& name)
{
    const auto widgets = game.Widgets();
    const auto found = std::ranges::find(widgets, name, &SeenWidget::name);
    return found == widgets.end() ? std::nullopt : std::optional(*found);
}

// Two boxes overlap when their centres are closer than half the sum of their sizes, both across
// and down. With widths of 100 and 60 the centres must be less than 80 apart; boxes that only
// touch do not count.
bool Overlap(const SeenWidget& a, const SeenWidget& b)
{
    return std::abs(a.CentreX() - b.CentreX()) < (a.width + b.width) / 2 &&
           std::abs(a.CentreY() - b.CentreY()) < (a.height + b.height) / 2;
}

/// The parameter is the screen's width.
class ScreenTutorials : public testing::TestWithParam<int> {
protected:
    /// Reads every page of the tutorial that is open, whose highlights must be on `names`, in order.
    void Read(std::vector<std::string> names)
    {
        // Works in both directions: the first walk needs an open tutorial, the second needs none.
        // `names` must not be empty, as its first entry labels the failure.
        ASSERT_EQ(TutorialIsOpen(game), firstVisit) << names[0];
        if (!firstVisit)
            return;
        // The comma makes the wait part of each check, so a page has time to settle, and the
        // tutorial to close after its last page, before anything is read.
        while (game.Wait(1.8), TutorialIsOpen(game)) {
            // A page without a highlight is simply turned and uses up no name.
            if (const auto highlight = Seen(game, "Highlight")) {
                // Stops a tutorial with more highlights than names before names[0] would read past
                // the end.
                ASSERT_FALSE(names.empty());
                const auto target = Seen(game, names[0]);
                EXPECT_TRUE(target && Overlap(*highlight, *target)) << names[0];
                EXPECT_FALSE(Overlap(*highlight, Seen(game, "Character").value())) << names[0];
                names.erase(names.begin());
            }
            game.Tap("Next");
        }
        // A name left over belongs to a widget that no page pointed at.
        EXPECT_EQ(names, std::vector<std::string>{});
    }

    void Open(const std::string& button)
    {
        game.Tap(button);
        game.Wait(1.2);
    }

    void VisitEveryScreen()
    {
        Open("StartGame");
        Read({"CurrencyBar", "ShopMenu", "StageSelectMenu"});
        Open("SelectVehicleMenu");
        Read({"NextCar", "Statistics", "SelectCar"});
        Open("CloseVehicleMenu");
        Open("ShopMenu");
        Read({"ShopPerformance", "ShopLivery", "ShopItem"});
        Open("CloseMenuShop");
        Open("StageSelectMenu");
        Read({"Reputation", "ShowHelp", "Proceed"});
        // The condition also acts: each poll moves on to the next target and then reads its label.
        game.WaitUntil("the first race with traffic", [this] {
            Open("NextTarget");
            return game.TextOf("RaceLabel").starts_with("Tower Loop");
        });
        Open("Proceed");
        Read({"ProceedRace"});
        game.Tap("ProceedRace");
        WaitForRaceScene(game); // past the story's prologue, told before a new player's first race
        game.WaitUntil("the start", [this] { return IsRacing(game); });
        Read({"Banner", "DriftScore", "Combo", "Health", "Dial"});
        EXPECT_EQ(game.Status().errors, 0) << game.Log();
    }

    // GoogleTest sets the parameter before it builds the fixture, so GetParam can be used in a
    // member's initialiser.
    GameClient game{{.width = GetParam(), .environment = {}}};
    bool firstVisit = true;
};

TEST_P(ScreenTutorials, EachIsShownOnceAndPointsAtItsWidgets)
{
    Json record = EveryRaceOpen();
    // A tutorial marked 1 counts as seen, so this one does not come between the pages that the
    // walk expects.
    record["tutorial"] = {{"Mechanic", 1}};
    StoreReturningPlayer(game, record);
    VisitEveryScreen();
    // After a new start the marks can come only from the saved record, not from the memory of the
    // first walk.
    game.Relaunch();
    firstVisit = false;
    VisitEveryScreen();
}

INSTANTIATE_TEST_SUITE_P(Tutorial, ScreenTutorials, testing::Values(960, 1680));

TEST(Tutorial, TheHudsHoldsTheRaceThroughALossOfFocusAndThenLetsItBeWon)
{
    GameClient game;
    LaunchIntoRace(game, "Point 1-1A", {{"tutorial", {{"Mechanic", 1}}}});
    game.WaitUntil("the first page", [&game] { return game.CanTap("Next"); });
    EXPECT_FALSE(game.CanTap("Skip"));
    // The car's place along the road. The exact comparison five seconds later shows that the race
    // stands still, not that it merely runs slowly.
    const Json heldAt = game.Ask("road")["player"]["z"];
    // Opening the tutorial is not enough to mark it; the mark is found only after the race has
    // been driven.
    EXPECT_FALSE(game.Record()["tutorial"].contains("BasicHUD"));
    game.Wait(5);
    EXPECT_EQ(game.Ask("road")["player"]["z"], heldAt);

    RaceDriver(game, {}).DriveRace();
    ReturnToMap(game);
    EXPECT_EQ(game.Record()["tutorial"]["BasicHUD"], 1);
    EXPECT_GT(game.Record()["races"]["Point 1-1A"]["star"], 0);
}

} // namespace
} // namespace torvask
