// The story's chapters as a player reads them: by swipe and by keys, skipped, and watched again from the profile.
#include "bot/RaceDriver.h"
#include "bot/Steps.h"

#include <gtest/gtest.h>

namespace torvask {
namespace {

// The prefix covers StoryPrologue, StoryFirstBoss, StoryTheHeir and StoryFinale alike, so one
// reading loop serves all four chapters.
bool InStory(GameClient& game)
{
    return game.Status().scene.starts_with("Story");
}

// Must start from the main menu, because its first tap is on a button there. Chapters watched from
// here end on the Start screen, so the tests call GoToMainMenu before they come back.
void OpenHallOfFame(GameClient& game)
{
    game.Tap("MenuProfile");
    ArriveAt(game, "Profile");
    game.Tap("TabHallofFame");
    game.Wait(0.5);
}

// Turns the pages until the chapter hands over; returns how many turns that took.
int ReadToTheEnd(GameClient& game, const std::function<void()>& turn, const std::function<void()>& eachPage = {})
{
    // The turn that leaves the chapter is counted too, so a chapter of eleven panels gives 11.
    // Outside a story the loop never runs and the result is 0.
    int turns = 0;
    // eachPage runs before the turn, so the first panel is looked at as well, and no check runs
    // after the chapter has handed over.
    while (InStory(game)) {
        if (eachPage)
            eachPage();
        turn();
        game.Wait(0.8); // longer than the half second that the hand-over waits
        // The count goes up before the comparison, so the 21st turn is the one that fails. The
        // longest chapter read here takes 11.
        if (++turns > 20)
            game.Fail("the chapter never ended");
    }
    return turns;
}

TEST(Story, ThePrologueIsReadBySwipeBeforeANewPlayersFirstRaceAndOnlyThen)
{
    GameClient game;
    StoreReturningPlayer(game);
    // With no chapter on record the prologue is still untold, which is why the tap into the first
    // race below leads to StoryPrologue.
    game.Set("storyChapters", nullptr);
    // Forty characters, with markup that must show as typed.
    const std::string tag = "[b]Owl[/b] of the East Exit, [FF0000]x!!";
    // Guards the sample itself: an edit to the tag that changed its length would quietly stop
    // testing a name of forty characters.
    ASSERT_EQ(tag.size(), 40u);
    game.Set("gamerTag", tag);
    GoToMainMenu(game);
    TapIntoRace(game, "Point 1-1A");
    game.WaitUntil("the prologue", [&] { return game.Status().scene == "StoryPrologue"; });
    game.Wait(1);

    // Gathered over all pages with |=, since it is enough that one caption holds the name.
    bool named = false;
    const int turns = ReadToTheEnd(
        game, [&] { game.Drag(1000, 360, 300, 380, 8); },
        [&] {
            // The placeholder must be replaced on every page, while the name has to turn up only
            // once. The fragment looked for contains "[/b]", so it is found only if the markup was
            // left as text and not applied.
            EXPECT_FALSE(game.Shows("[PLAYER NAME]"));
            named |= game.Shows("Owl[/b] of the East Exit");
        });
    EXPECT_TRUE(named) << "no caption held the gamer tag";
    // One turn for each panel. The thumbnail strip in the next test labels the prologue's last
    // panel "11".
    EXPECT_EQ(turns, 11);
    // The number grows by one for each chapter that ends: here from nothing to 1, and in the next
    // test through 1, 2 and 3.
    EXPECT_EQ(game.Get("cutsceneId"), 1);
    EXPECT_EQ(game.Get("storyChapters"), "prologue");
    WaitForRaceScene(game);
    EXPECT_EQ(game.Status().scene, "Expressway");
    EXPECT_EQ(game.Status().errors, 0) << game.Log();

    RaceDriver(game).DriveRace();
    ReturnToMap(game);
    TapIntoRace(game, "Point 1-1B");
    // The expectation sits inside the condition, so it is checked at each poll on the way and not
    // just on arrival. Home and LoadingScreen are passed through; the first other scene ends the
    // wait.
    game.WaitUntil("the next race", [&] {
        EXPECT_FALSE(InStory(game));
        return game.Status().scene != "Home" && game.Status().scene != "LoadingScreen";
    });
    // Still 1 after the second race was entered, so no further chapter was counted.
    EXPECT_EQ(game.Get("cutsceneId"), 1);
}

TEST(Story, TheHallOfFamePlaysAToldChapterAgainByKeysOrThumbnailsAndASkipEndsIt)
{
    GameClient game;
    StoreReturningPlayer(game);
    // Two told chapters give two WatchChapter buttons, and the index passed to Tap below counts
    // them from zero: 0 is the prologue, 1 the first boss.
    game.Set("storyChapters", "prologue,first_boss");
    GoToMainMenu(game);
    OpenHallOfFame(game);
    EXPECT_EQ(game.Buttons("WatchChapter").size(), 2u); // the untold two are shown, but locked
    game.Shot(game.DataFolder().Path() + "/hall.png");

    game.Tap("WatchChapter", 1);
    game.WaitUntil("the first boss's chapter", [&] { return game.Status().scene == "StoryFirstBoss"; });
    game.Wait(1);
    EXPECT_EQ(ReadToTheEnd(game, [&] { game.PressKey("Right"); }), 9);
    EXPECT_EQ(game.Get("cutsceneId"), 1);
    // A chapter watched from the profile hands back to the Start screen, unlike the prologue
    // before a race, which hands over to the race itself.
    game.WaitForMenu("Start");

    GoToMainMenu(game);
    OpenHallOfFame(game);
    game.Tap("WatchChapter", 0);
    game.WaitUntil("the prologue", [&] { return game.Status().scene == "StoryPrologue"; });
    game.Wait(1);
    // The strip, dragged to its end, jumps to the last panel; one more turn ends the chapter.
    game.Tap("MenuButton");
    game.Wait(0.6);
    // Only the height of this thumbnail is used, to keep the drags on the strip. Its horizontal
    // place is out of date after the first drag.
    const SeenWidget first = game.Buttons("HandleThumbnailButton").at(0);
    for (int drag = 0; drag < 3; ++drag) {
        game.Drag(1200, first.CentreY(), 200, first.CentreY(), 12);
        game.Wait(0.5);
    }
    // Read again after the drags, because the tap needs the place where the last thumbnail is now.
    const auto thumbnails = game.Buttons("HandleThumbnailButton");
    // An assertion that stops the test, since back() on an empty list is undefined.
    ASSERT_FALSE(thumbnails.empty());
    EXPECT_EQ(thumbnails.back().text, "11");
    game.TapAt(thumbnails.back().CentreX(), thumbnails.back().CentreY());
    game.Wait(1);
    EXPECT_TRUE(game.Shows("Go get them"));
    game.Tap("MenuButton");
    game.Wait(0.5);
    // A result of 1 shows that the jump really landed on the last panel; from the first panel it
    // would take 11 turns.
    EXPECT_EQ(ReadToTheEnd(game, [&] { game.PressKey("Space"); }), 1);
    EXPECT_EQ(game.Get("cutsceneId"), 2);
    game.WaitForMenu("Start");

    GoToMainMenu(game);
    OpenHallOfFame(game);
    game.Tap("WatchChapter", 0);
    game.WaitUntil("the prologue again", [&] { return game.Status().scene == "StoryPrologue"; });
    game.Wait(1);
    game.Tap("SkipCustscene");
    game.WaitUntil("the way home", [&] { return !InStory(game); });
    // A skipped chapter counts just like one that was read to its end.
    EXPECT_EQ(game.Get("cutsceneId"), 3);
    // Watching a chapter again adds nothing to the list of told ones: no duplicates, and the same
    // order as stored above.
    EXPECT_EQ(game.Get("storyChapters"), "prologue,first_boss");
    EXPECT_EQ(game.Status().errors, 0) << game.Log();
}

TEST(Story, TheMiddleAndTheLastChaptersReadToTheirEndsInIndonesianAndHandBackToTheStartScreen)
{
    GameClient game;
    StoreReturningPlayer(game);
    game.Set("storyChapters", "prologue,first_boss,the_heir,finale");
    game.Set("gamerTag", "Rubah");
    game.Set("language", "Indonesian");
    GoToMainMenu(game);

    // Each card number is the chapter's place in the storyChapters list above, counted from zero,
    // and is paired with the scene that it must open.
    const std::pair<int, const char*> chapters[] = {{2, "StoryTheHeir"}, {3, "StoryFinale"}};
    for (const auto& [card, scene] : chapters) {
        OpenHallOfFame(game);
        game.Tap("WatchChapter", static_cast<std::size_t>(card));
        game.WaitUntil(scene, [&] { return game.Status().scene == scene; });
        game.Wait(1);
        EXPECT_TRUE(game.Shows("Lewati")) << "the skip button speaks the player's language";
        bool named = false;
        // The heir's chapter is turned by swipe and the finale by key, so both ways of turning are
        // used in this language too.
        const int turns = ReadToTheEnd(
            game, [&] { card == 2 ? game.Drag(1000, 360, 300, 380, 8) : game.PressKey("Right"); },
            [&] { named |= game.Shows("Rubah"); });
        EXPECT_EQ(turns, card == 2 ? 9 : 10) << scene;
        if (card == 3) {
            EXPECT_TRUE(named) << "the finale names the player";
        }
        game.WaitForMenu("Start");
        GoToMainMenu(game);
    }
    // Two chapters were watched in this test, one for each pass of the loop.
    EXPECT_EQ(game.Get("cutsceneId"), 2);
    EXPECT_EQ(game.Status().errors, 0) << game.Log();
}

} // namespace
} // namespace torvask
