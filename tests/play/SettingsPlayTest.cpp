// Each setting is changed by touch, and its effect looked for after a relaunch.
#include "bot/Steps.h"

#include <cmath>
#include <cstring>
#include <gmock/gmock.h>
#include <set>

namespace torvask {
namespace {

using testing::HasSubstr;

ClientOptions SmallWindow()
{
    return {.width = 640, .height = 360, .environment = {}};
}

void OpenSettings(GameClient& game, const std::string& tab)
{
    GoToMainMenu(game);
    game.Tap("MenuSettings");
    ArriveAt(game, "Settings");
    game.Tap(tab);
    game.Wait(0.5);
}

// The drag starts at the bar's centre and ends at a share of its width, from 0 to 1: a bar at x
// 100 that is 200 wide, slid to 0.2, ends at 140. The wait comes first because the list of buttons
// is indexed without a check.
void Slide(GameClient& game, const std::string& slider, float to)
{
    game.WaitUntil(slider, [&] { return game.CanTap(slider); });
    const SeenWidget bar = game.Buttons(slider)[0];
    game.Drag(bar.CentreX(), bar.CentreY(), bar.x + bar.width * to, bar.CentreY());
}

/// Without a clean quit: closing the settings must have saved them.
void CloseAndRelaunchIntoRace(GameClient& game)
{
    game.Tap("CloseSetting");
    ArriveAt(game, "Menu");
    game.Kill();
    game.Relaunch();
    GoToMainMenu(game);
    EnterRace(game, "Point 1-1A");
}

void WaitForSpeed(GameClient& game)
{
    game.WaitUntil("the start", [&] { return IsRacing(game); });
    game.Wait(4);
}

/// The same moment of the same drift, after that change. A control that is a slider is pushed to an end.
std::string DriftPicture(const std::string& tab, const std::string& control, const Json& record = Json::object())
{
    // A game of its own for each picture, so that no setting carries over from the one before.
    GameClient game(SmallWindow());
    StoreReturningPlayer(game, record);
    OpenSettings(game, tab);
    if (control == "ResolutionScaling" || control == "PostFXIntensity")
        Slide(game, control, control == "PostFXIntensity" ? 1 : 0);
    else
        game.Tap(control);
    CloseAndRelaunchIntoRace(game);
    WaitForSpeed(game);
    game.Touch("down", 620, 200);
    game.Wait(0.5);
    // The first finger stays down while a second lands beside it, and neither lifts before the
    // shot, so the picture shows the drift 0.9 after it began.
    game.Touch("down", 600, 200, 1);
    game.Wait(0.4);
    game.Shot(game.DataFolder().File("drift.png"));
    return ReadFile(game.DataFolder().File("drift.png"));
}

TEST(Settings, EachGraphicAndCameraSettingChangesThePicture)
{
    // The set compares the files byte for byte. Both low choices have to give one and the same
    // picture, which proves that the drive repeats exactly; only then does a different picture
    // mean that a setting had an effect.
    std::set<std::string> pictures{DriftPicture("TabGraphic", "GraphLow")};
    ASSERT_TRUE(pictures.contains(DriftPicture("TabGraphic", "PostLow"))) << "the same settings gave two pictures";
    for (const char* control : {"GraphMedium", "GraphHigh", "PostMedium", "PostHigh", "ResolutionScaling",
                                "ToggleBloomFX", "ToggleMotionTrailFX"})
        EXPECT_TRUE(pictures.insert(DriftPicture("TabGraphic", control)).second) << control;
    for (const char* control : {"Static", "ToggleDynamicCam", "ToggleDroneSight"})
        EXPECT_TRUE(pictures.insert(DriftPicture("TabGameplay", control)).second) << control;

    // The slider is judged with bloom on, and against a picture from the same record, so that the
    // bloom itself is not what sets the two apart.
    const Json glowing = {{"graphic", 1}, {"useBloom", true}};
    EXPECT_TRUE(DriftPicture("TabGraphic", "PostFXIntensity", glowing) !=
                DriftPicture("TabGraphic", "PostLow", glowing));
}

TEST(Settings, EachVolumeChangesTheRecordedSound)
{
    const auto raceStart = [](const char* slider, float position) {
        GameClient game(SmallWindow());
        // All three volumes start at zero, so only the slider under test can add to the sound.
        StoreReturningPlayer(game, {{"BGMVolume", 0}, {"SFXVolume", 0}, {"CarSoundVolume", 0}});
        OpenSettings(game, "TabGameplay");
        Slide(game, slider, position);
        CloseAndRelaunchIntoRace(game);
        return Loudness(game, 14);
    };
    for (const char* slider : {"BGMSettings", "SFXSettings", "CarSoundSettings"})
        EXPECT_GT(raceStart(slider, 1), 3 * raceStart(slider, 0.2f) + 10) << slider;
}

TEST(Settings, TheMusicVolumeIsHeardAtOnce)
{
    GameClient game(SmallWindow());
    StoreReturningPlayer(game, {{"SFXVolume", 0}});
    OpenSettings(game, "TabGameplay");
    const double before = Loudness(game, 2);
    Slide(game, "BGMSettings", 0);
    game.Wait(0.3);
    // The comparison is strict, so a game that was silent from the beginning fails too: 0 is not
    // below 0 / 20.
    EXPECT_LT(Loudness(game, 2), before / 20);
}

TEST(Settings, EachControlSchemeHasItsButtonAndSensitivitySteersHarder)
{
    GameClient game(SmallWindow());
    StoreReturningPlayer(game);
    OpenSettings(game, "TabController");
    for (const auto& [button, stored] : {std::pair{"Tap", 2}, {"Gestures", 3}, {"Touch", 0}, {"Tilt", 1}}) {
        game.Tap(button);
        EXPECT_EQ(game.Record()["controllerType"], stored);
    }
    EXPECT_THAT(ReadFile(game.DataFolder().File("analytics.jsonl")),
                HasSubstr(R"({"Controller Type":"Gestures","event":"Controller : "})"));
    // The loop ended on Tilt, which is stored as 1, so a 3 after the relaunch can only come from
    // this tap. The kill leaves the back key as the one chance to save it.
    game.Tap("Gestures");
    game.PressKey("Escape");
    ArriveAt(game, "Menu");
    game.Kill();
    game.Relaunch();
    EXPECT_EQ(game.StoredRecord()["controllerType"], 3) << "the back key left without saving";

    // Each sensitivity gets its own game and the same tilt for the same time, so the two yaws
    // differ by the slider alone.
    const auto yawOfATilt = [](float sensitivity) {
        GameClient racer(SmallWindow());
        StoreReturningPlayer(racer);
        OpenSettings(racer, "TabController");
        racer.Tap("Tilt");
        Slide(racer, "SteeringSettings", sensitivity);
        CloseAndRelaunchIntoRace(racer);
        WaitForSpeed(racer);
        racer.Ask("tilt", {{"x", 0.3}});
        racer.Wait(0.7);
        return racer.Ask("road")["player"]["yaw"].get<double>();
    };
    EXPECT_GT(yawOfATilt(1), yawOfATilt(0) + 3);
}

TEST(Settings, TheLanguageChangesTheTextsAndItsSwitchStartsFromTheCurrentOne)
{
    GameClient game;
    StoreReturningPlayer(game);
    OpenSettings(game, "TabGameplay");
    game.Tap("NextLanguage");
    EXPECT_EQ(game.TextOf("LanguageLabel"), "Indonesian");
    EXPECT_TRUE(game.Shows("Bahasa"));

    game.Relaunch();
    OpenSettings(game, "TabGameplay");
    EXPECT_EQ(game.TextOf("Title"), "Permainan");
    // The game now runs in Indonesian, so one tap has to lead back to English. A switch that
    // counted from English whatever the language in force would land on Indonesian again.
    game.Tap("NextLanguage");
    EXPECT_EQ(game.TextOf("Title"), "Gameplay");
    EXPECT_EQ(game.Get("language"), "English");
    EXPECT_EQ(game.Get("launchCount"), 2);
    EXPECT_THAT(ReadFile(game.DataFolder().File("analytics.jsonl")), HasSubstr(R"({"Startup":"Startup"})"));
}

TEST(Settings, BothResetsAskFirstAndQuit)
{
    GameClient game;
    Json record = EveryRaceOpen();
    // An amount easy to recognise: it has to outlast the reset of the map and be gone after the
    // reset of the game.
    record["credit"] = 4321;
    StoreReturningPlayer(game, record);
    // Cancel has to leave the game running, and Proceed has to end it, so each reset closes with a
    // relaunch for the steps that follow. A failed ASSERT_TRUE leaves only this lambda, not the
    // test.
    const auto reset = [&game](const char* button) {
        OpenSettings(game, "TabGameplay");
        game.Tap(button);
        game.Tap("Cancel");
        ASSERT_TRUE(game.Wait(1).running);
        game.Tap(button);
        game.Tap("Proceed");
        EXPECT_FALSE(game.Wait(1).running);
        game.Relaunch();
    };

    reset("ResetWorldmap");
    GoToMainMenu(game);
    EXPECT_EQ(game.Record()["credit"], 4321);
    // The race was open in the stored record, so failing to enter it shows that the map's progress
    // is gone while the credit stayed.
    EXPECT_THROW(EnterRace(game, "Point 2-1A"), std::runtime_error);

    // The failed attempt to enter leaves the game somewhere on its way to a race; a relaunch gives
    // the second reset a known beginning.
    game.Relaunch();
    reset("ResetGame");
    game.WaitUntil("the consent", [&] { return game.CanTap("ToggleProceedButton"); });
    EXPECT_NE(game.Record()["credit"], 4321);
}

} // namespace
} // namespace torvask
