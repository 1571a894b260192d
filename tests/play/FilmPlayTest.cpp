// The game's films as a player finds them: the credits page's trailers play to their end with their cuts and the
// cars' actions, the back key stops one, and the developer options add the effects' showpieces.
#include "bot/Steps.h"

#include <gtest/gtest.h>

namespace torvask {
namespace {

void OpenCredits(GameClient& game)
{
    game.Tap("MenuSettings");
    ArriveAt(game, "Settings");
    game.Tap("TabCredits");
    game.Wait(0.5);
}

int Count(const std::string& text, const std::string& part)
{
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

TEST(Films, EachTrailerPlaysToItsEndWithItsCutsAndCarActionsAndTheBackKeyStopsOne)
{
    GameClient game;
    StoreReturningPlayer(game);
    GoToMainMenu(game);
    OpenCredits(game);
    const auto trailers = game.Buttons("WatchTrailer");
    ASSERT_EQ(trailers.size(), 4u);
    EXPECT_EQ(trailers[0].text, "Midnight Run");

    // Each of a showreel's zones is entered once by its car, which runs its actions there: cuts, drifts, nitro.
    const std::pair<const char*, int> showreels[] = {{"Midnight Run", 7}, {"Harbour Rivals", 9}};
    for (const auto& [title, zones] : showreels) {
        const int before = Count(game.Log(), "Entering Zone");
        game.Tap(title);
        game.WaitForText(title, 2);
        EXPECT_TRUE(game.CanTap("CloseFilm"));
        game.WaitUntil(
            "the film's end", [&] { return !game.CanTap("CloseFilm"); }, 30);
        EXPECT_EQ(Count(game.Log(), "Entering Zone") - before, zones) << title;
        EXPECT_EQ(game.Status().menu, "Settings");
    }

    game.Tap("Kits and Liveries");
    game.Wait(2);
    EXPECT_TRUE(game.CanTap("CloseFilm"));
    game.PressKey("Escape");
    game.Wait(0.3);
    EXPECT_FALSE(game.CanTap("CloseFilm"));
    EXPECT_EQ(game.Status().menu, "Settings") << "the back key closes the film, not the settings";
    EXPECT_EQ(game.Status().errors, 0) << game.Log();
}

TEST(Films, TheDeveloperOptionsListTheEffectsShowpiece)
{
    GameClient game;
    StoreReturningPlayer(game);
    game.Set("developerOptions", 1);
    GoToMainMenu(game);
    OpenCredits(game);
    EXPECT_EQ(game.Buttons("WatchTrailer").size(), 5u);
    game.Tap("Scene Effects");
    game.Wait(1);
    EXPECT_TRUE(game.CanTap("CloseFilm"));
    game.Tap("CloseFilm");
    game.Wait(0.3);
    EXPECT_FALSE(game.CanTap("CloseFilm"));
    EXPECT_EQ(game.Status().errors, 0) << game.Log();
}

} // namespace
} // namespace torvask
