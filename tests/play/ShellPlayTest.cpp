#include "bot/Steps.h"

#include <gtest/gtest.h>

namespace torvask {
namespace {

/// The parameter says whether the device is online.
class FirstLaunch : public testing::TestWithParam<bool> {
protected:
    void Boot()
    {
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
    found["playtime"] = saved["playtime"];
    EXPECT_EQ(found, saved);
}

INSTANTIATE_TEST_SUITE_P(Shell, FirstLaunch, testing::Bool(),
                         [](const auto& test) { return test.param ? "Online" : "Offline"; });

TEST(ShellPlay, NothingGetsPastTheConsentScreenWithoutConsent)
{
    GameClient game;
    game.Set("policy", 0);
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
    const std::string cutShort = R"({"username": "Ace", "credit": 9)";
    GameClient game;
    game.Set("userData", cutShort);
    game.WaitForText("could not be read");
    EXPECT_EQ(game.Get("userData.unreadable"), cutShort);
    EXPECT_EQ(game.StoredRecord()["credit"], 20000);
}

TEST(ShellPlay, ARecordWithAnUnknownCarPlaysOnWithTheStarter)
{
    GameClient game;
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
