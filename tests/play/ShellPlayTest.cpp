/*
 * Plays the screens around the races on a GameClient: the first launch with its consent and
 * lesson, the way between start screen, menu and quit prompt, and how stored records of doubtful
 * content are taken up. A test prepares the stored values or the device first, because the launch
 * reads them, then taps its way through with the shared steps. What it expects is read from the
 * screen, from the status or from the stored record. Where a test relaunches, the storage carries
 * over from one run to the next.
 */
#include "bot/Steps.h"

#include <gtest/gtest.h>

namespace torvask {
namespace {

/// The parameter says whether the device is online.
class FirstLaunch : public testing::TestWithParam<bool> {
protected:
    void Boot()
    {
        // The network state is set before anything is waited for, so the start-up meets it. Online
        // and offline differ in the text awaited here; the steps after it are the same for both.
        game.Ask("device", {{"online", GetParam()}});
        game.WaitForText(GetParam() ? "Finishing Startup" : "Connection Failure");
    }

    GameClient game;
};

TEST_P(FirstLaunch, LeadsThroughConsentToTheLessonAndOnToTheMenu)
{
    Boot();
    Consent(game);
    game.WaitUntil("the lesson", [this] { return game.Status().scene == "Lesson"; });
    EXPECT_EQ(game.Get("policy"), 1);

    game.Relaunch();
    // The record is edited between the relaunch and Boot's first wait, so this run starts with
    // both tutorials passed. The assignment replaces the whole "tutorial" object, not just these
    // two entries.
    Json record = game.StoredRecord();
    record["tutorial"] = {{"Mechanic", 1}, {"MainMenu", 1}};
    game.Set("userData", record.dump());
    Boot();
    MakeAvatar(game, "ACE");
    EXPECT_EQ(game.TextOf("GamerTag"), "ACE");
    EXPECT_EQ(game.TextOf("Figure"), "20000");
    EXPECT_EQ(game.Status().errors, 0) << game.Log();

    game.Relaunch();
    Json saved = game.StoredRecord();
    EXPECT_GT(saved["playtime"], 0);
    Boot();
    GoToMainMenu(game);
    Json found = game.Record();
    EXPECT_GT(found["playtime"], saved["playtime"]);
    // Playtime has grown since the record was saved, so it is levelled first; the comparison then
    // covers every other field at once.
    found["playtime"] = saved["playtime"];
    EXPECT_EQ(found, saved);
}

INSTANTIATE_TEST_SUITE_P(Shell, FirstLaunch, testing::Bool(),
                         [](const auto& test) { return test.param ? "Online" : "Offline"; });

TEST(ShellPlay, NothingGetsPastTheConsentScreenWithoutConsent)
{
    GameClient game;
    game.Set("policy", 0);
    // Proceed is tried while the box is unticked, then the tick is set and taken back, and last
    // comes the back key. None of them may leave the screen or change the stored policy.
    game.Tap("Proceed");
    game.Tap("ToggleProceedButton");
    Consent(game); // unticks the box again
    game.PressKey("Escape");
    game.Wait(2);
    EXPECT_EQ(game.Status().menu, "Policy");
    EXPECT_EQ(game.Status().scene, "Home");
    EXPECT_EQ(game.Get("policy"), 0);
}

TEST(ShellPlay, TheBackKeyLeadsFromTheMenuToTheQuitPrompt)
{
    GameClient game;
    StoreReturningPlayer(game);
    GoToMainMenu(game);
    game.PressKey("Escape");
    ArriveAt(game, "Start");
    game.PressKey("Escape");
    game.Tap("StayOnGame");
    ArriveAt(game, "Start");
    game.PressKey("Escape");
    game.WaitForMenu("Exit");
    game.PressKey("Escape"); // answers the prompt as Stay does
    ArriveAt(game, "Start");
    EXPECT_FALSE(game.Shows("Call it a night"));
    EXPECT_EQ(game.Status().errors, 0) << game.Log();

    game.Tap("Quit");
    game.Tap("ExitGame");
    EXPECT_FALSE(game.Status().running);
    // The game has stopped, so this is what quitting left in storage. The returning player's
    // record holds no playtime, hence a figure above 0 must come from this session.
    EXPECT_GT(game.StoredRecord()["playtime"], 0);
}

TEST(ShellPlay, TheBackKeyClosesAPanelOverTheMapBeforeTheMap)
{
    GameClient game;
    StoreReturningPlayer(game);
    GoToMainMenu(game);
    game.Tap("StageSelectMenu");
    ArriveAt(game, "StageSelect");
    EXPECT_TRUE(game.Shows("Pick a race, then")) << "the driver plays as on a desktop";
    EXPECT_FALSE(game.Shows("Tap a race, then"));
    game.Tap("ShowDistrictRules");
    game.WaitForText("District rules");
    game.PressKey("Escape");
    // A plain wait, as the menu is "StageSelect" both with the panel and without it; the missing
    // rules text is what tells them apart.
    game.Wait(1);
    EXPECT_EQ(game.Status().menu, "StageSelect");
    EXPECT_FALSE(game.Shows("District rules"));
    game.PressKey("Escape");
    ArriveAt(game, "Menu");
    EXPECT_EQ(game.Status().errors, 0) << game.Log();
}

TEST(ShellPlay, TheStartUpSpeaksTheStoredLanguage)
{
    GameClient game;
    game.Set("language", "Indonesian");
    game.WaitForText("Menyelesaikan Persiapan");
}

TEST(ShellPlay, AnUnreadableRecordIsKeptAsideAndThePlayerIsTold)
{
    // The first text lacks its closing brace, so nothing can be taken from it and the name is
    // null. The second parses but holds a fractional credit: the name survives and the credit
    // falls back to 20000.
    const struct {
        std::string stored;
        const char* told;
        Json username; ///< kept from the record, or a new one's
    } cases[] = {
        {R"({"username": "Ace", "credit": 9)", "A copy was kept, and a new game has begun.", nullptr},
        {R"({"username": "Ace", "credit": 9.5})", "Part of your saved game could not be read", "Ace"},
    };
    for (const auto& [stored, told, username] : cases) {
        GameClient game;
        game.Set("userData", stored);
        game.WaitForText(told);
        EXPECT_EQ(game.Get("userData.unreadable"), stored);
        EXPECT_EQ(game.StoredRecord()["credit"], 20000);
        EXPECT_EQ(game.StoredRecord()["username"], username);
    }
}

// The finger went down on nothing and its lifting was lost: the next tap on a button still presses it.
TEST(ShellPlay, AFingerThatNeverCameUpDoesNotSwallowTheNextTap)
{
    for (const bool focusLost : {false, true}) {
        GameClient game;
        StoreReturningPlayer(game);
        ArriveAt(game, "Start");
        game.Touch("down", 40, 40);
        game.WaitFrames(2);
        // No "up" is sent for this finger in either round; the second also takes the focus away
        // and gives it back while the finger is down.
        if (focusLost) {
            game.Ask("device", {{"focus", false}});
            game.WaitFrames(2);
            game.Ask("device", {{"focus", true}});
        }
        game.Tap("StartGame");
        ArriveAt(game, "Menu");
    }
}

TEST(ShellPlay, AStoredNameIsShownAsTextAndCutToTheField)
{
    GameClient game;
    StoreReturningPlayer(game, {{"username", "[00FF00]Ace of the night"}});
    GoToMainMenu(game);
    // The bracketed part counts as plain characters: its 8 and the 6 of "Ace of" make the 14 that
    // remain.
    EXPECT_EQ(game.TextOf("GamerTag"), "[00FF00]Ace of");
    EXPECT_EQ(game.Record()["username"], "[00FF00]Ace of");
}

TEST(ShellPlay, ARecordWithAnUnknownCarPlaysOnWithTheStarter)
{
    GameClient game;
    // The credit is an odd figure on purpose of the check below: the car fields are replaced, and
    // 777 must come through untouched.
    StoreReturningPlayer(game, {{"carId", "Nonesuch"}, {"indexCar", 99}, {"credit", 777}});
    GoToMainMenu(game);
    const Json record = game.Record();
    EXPECT_EQ(record["carId"], "AkumaGT");
    EXPECT_EQ(record["indexCar"], 3);
    EXPECT_EQ(game.TextOf("Figure"), "777");
    EXPECT_EQ(game.Status().errors, 0) << game.Log();
}

} // namespace
} // namespace torvask
