// The pause menu and photo mode, by touch.
#include "bot/Steps.h"

#include <gmock/gmock.h>
#include <stb/stb_image.h>

namespace torvask {
namespace {

using testing::HasSubstr;

/// Within the rounding of see-through things, whose order of drawing can differ, and but for a share of the
/// picture's values.
bool LookAlike(const std::string& png, const std::string& other, double share = 0)
{
    // Asking for 3 channels gives RGB whatever the file holds, so a 640 x 360 picture becomes
    // 691200 values. They are copied out before the pointer frees the decoder's buffer.
    const auto decode = [](const std::string& file) {
        int width = 0, height = 0;
        const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> bytes(
            stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(file.data()), static_cast<int>(file.size()), &width,
                                  &height, nullptr, 3),
            stbi_image_free);
        return std::vector<int>(bytes.get(), bytes.get() + width * height * 3);
    };
    const std::vector<int> one = decode(png);
    const std::vector<int> two = decode(other);
    // The loop below indexes both pictures by the length of the first, so the sizes have to agree
    // before it runs.
    if (one.size() != two.size())
        return false;
    // A value counts as differing from a gap of 9 upward. With a share of 0 not one such value is
    // allowed; with 0.03, about 20700 of the 691200 are.
    std::size_t differing = 0;
    for (std::size_t i = 0; i < one.size(); ++i)
        differing += std::abs(one[i] - two[i]) > 8;
    return static_cast<double>(differing) <= share * static_cast<double>(one.size());
}

/// A pickup in sight keeps spinning while the game is paused.
constexpr double pickupsSpinning = 0.03;

// Each test starts in the pause menu of a race that has already been driven a little, and fails at
// its end if the game has logged an error, even when its own expectations held.
class Pause : public testing::Test {
protected:
    void SetUp() override
    {
        LaunchIntoRace(game, "Point 1-1A");
        WaitForTheStart();
        game.Wait(3);
        game.Touch("down", 620, 200); // a drift, so that there is a score to freeze
        game.Wait(1);
        game.Touch("up", 620, 200);
        game.Tap("PauseGame");
        ArriveAt(game, "Pause");
    }
    void TearDown() override { EXPECT_EQ(game.Status().errors, 0) << game.Log(); }

    void WaitForTheStart()
    {
        game.WaitUntil("the start", [this] { return IsRacing(game); });
    }
    double Distance() { return game.Ask("road")["player"]["z"]; }
    // Finds the clock by its text, not by its name, so it works only while less than a minute is
    // left. Fail has to end the call, for no value is returned after it.
    std::string Clock()
    {
        for (const SeenWidget& widget : game.Widgets())
            if (widget.text.starts_with("0:"))
                return widget.text;
        game.Fail("no clock is showing");
    }
    // Waits first, so that a change just made has time to show. Every call writes over the same
    // file; callers keep the returned bytes, which is how an earlier picture can be compared with
    // a later one.
    std::string Picture()
    {
        game.Wait(2);
        game.Shot(game.DataFolder().File("look.png"));
        return ReadFile(game.DataFolder().File("look.png"));
    }
    void Enter(const std::string& button, const std::string& menu)
    {
        game.Tap(button);
        ArriveAt(game, menu);
    }

    // The touch positions in these tests, and the size looked for in the shared photo, hold for
    // this window only.
    GameClient game{{.width = 640, .height = 360, .environment = {}}};
};

TEST_F(Pause, FreezesTheRaceUntilTheCountdownHasRun)
{
    // The whole answer about the road is kept and compared, so anything in it that moves during
    // the pause fails the test, not just the player's car.
    const Json frozen = game.Ask("road");
    game.Wait(20);
    game.Tap("Resume");
    game.Wait(0.5);
    // The clock is read 0.5 after Resume and again at 2.5, both inside the countdown, when nothing
    // may move yet. By 4.5 the car has to be more than 5 further on.
    const std::string clock = Clock();
    game.Wait(2);
    EXPECT_EQ(game.Ask("road"), frozen);
    EXPECT_EQ(Clock(), clock);
    EXPECT_THAT(clock, testing::StartsWith("0:5")) << "a minute, less what was driven";
    game.Wait(2);
    EXPECT_GT(Distance(), frozen["player"]["z"].get<double>() + 5);
    EXPECT_NE(Clock(), clock);
}

TEST_F(Pause, TheKeyThatPausedTheRaceLeadsBackIntoIt)
{
    Enter("OpenPhotoMode", "RacePhotoMode");
    game.PressKey("Escape");
    ArriveAt(game, "Pause");
    game.Tap("OpenPauseSetting");
    game.WaitForText("Invert steering");
    game.PressKey("Escape");
    game.Wait(1);
    EXPECT_FALSE(game.Shows("Invert steering"));
    // One press may close only one layer: the settings go, and the pause menu beneath them has to
    // stay.
    EXPECT_EQ(game.Status().menu, "Pause");

    game.PressKey("Escape");
    game.WaitForMenu("Playing");
    const std::string clock = Clock();
    // The menu is already "Playing" while the countdown still holds the clock, so the wait has to
    // outlast it.
    game.Wait(4);
    EXPECT_NE(Clock(), clock) << "the race runs on after its countdown";
    game.PressKey("Escape");
    ArriveAt(game, "Pause");
}

TEST_F(Pause, RestartsAndLeavesTheRace)
{
    const double reached = Distance();
    game.Tap("ReloadLevel");
    game.Wait(2);
    EXPECT_LT(Distance(), reached / 2);
    // A pause is not taken before the start, so the key would do nothing during the new entrance.
    WaitForTheStart();
    game.PressKey("Escape");
    game.Tap("BackToHome");
    GoToMainMenu(game);
    EXPECT_EQ(game.Status().scene, "Home");
}

TEST_F(Pause, SettingsAreSavedOnClosingAndSteerTheSameRace)
{
    game.Tap("OpenPauseSetting");
    game.Tap("ToggleInvertControl");
    game.Tap("ToggleFPS");
    game.Tap("ClosePauseSetting");
    // Read before Resume, so that closing the settings must itself have written the record.
    EXPECT_EQ(game.StoredRecord()["invertControl"], true);
    game.Tap("Resume");
    game.Wait(4);
    EXPECT_NE(game.TextOf("FrameRate"), "");
    game.Touch("down", 620, 200);
    game.Wait(0.8);
    // The touch is the one SetUp uses, near the right edge. With the steering inverted it has to
    // turn the car to a negative yaw.
    EXPECT_LT(game.Ask("road")["player"]["yaw"].get<double>(), -5);
}

TEST_F(Pause, PhotoModeMovesItsOwnCameraSharesThePictureAndGivesTheRaceCameraBack)
{
    const std::string paused = Picture();
    Enter("OpenPhotoMode", "RacePhotoMode");
    const std::string atRest = Picture();
    std::string last = atRest;
    // Two pictures with nothing done between them have to match first. Otherwise the differences
    // looked for below would prove nothing about the camera.
    ASSERT_TRUE(LookAlike(Picture(), last, pickupsSpinning)) << "the scene does not stand still";
    for (const char* mode : {"ToggleRotateX", "ToggleRotateY", "ToggleMove", "TogglePanning"}) {
        game.Tap(mode);
        // Taken after the tap, so that whatever choosing the mode changes on the screen is in both
        // pictures and only the drag sets them apart.
        last = Picture();
        game.Drag(300, 150, 360, 190);
        EXPECT_FALSE(LookAlike(Picture(), last)) << mode;
    }
    game.Tap("ToggleZoom");
    last = Picture();
    // The fingers land at 300 and 340, then move to 240 and 400, so their distance grows from 40
    // to 160. The repeated moves hold them there, a frame at a time, before both lift.
    for (const char* phase : {"down", "move", "move", "move", "move", "move", "move", "move", "up"}) {
        const float spread = phase == std::string("down") ? 20 : 80;
        game.Touch(phase, 320 - spread, 180, 0);
        game.Touch(phase, 320 + spread, 180, 1);
        game.WaitFrames(1);
    }
    EXPECT_FALSE(LookAlike(Picture(), last)) << "a pinch zooms";

    game.Tap("Share");
    game.WaitForText("Photo saved");
    const std::string file = game.TextOf("PhotoFile");
    EXPECT_EQ(file, game.DataFolder().File("cache/screenshot.png"));
    const std::string plain = ReadFile(file);
    // The first 26 bytes of a PNG end with its bit depth and colour type. The length 14 has to be
    // given, because the expected text holds zero bytes that would otherwise cut it short.
    EXPECT_THAT(plain.substr(0, 26),
                HasSubstr(std::string("IHDR\0\0\x02\x80\0\0\x01\x68\x08\x02", 14))); // 640 x 360, RGB
    EXPECT_THAT(game.Log(), HasSubstr("Share result: NotShared"));
    // Each effect is switched off again after its photo, so every one is compared alone with the
    // plain photo. Share writes to the same path each time, which is why the plain bytes were read
    // beforehand.
    for (const char* effect : {"ToggleBloom", "ToggleBlur", "ToggleGlitch"}) {
        game.Tap(effect);
        game.Tap("Share");
        game.Tap(effect);
        EXPECT_FALSE(LookAlike(ReadFile(file), plain)) << effect;
    }

    Enter("ClosePhotoMode", "Pause");
    EXPECT_TRUE(LookAlike(Picture(), paused, pickupsSpinning));
    Enter("OpenPhotoMode", "RacePhotoMode");
    // Opened again, photo mode has to start from its resting view, not from where the drags and
    // the pinch left its camera.
    EXPECT_TRUE(LookAlike(Picture(), atRest, pickupsSpinning));
}

TEST_F(Pause, APhotoThatCannotBeWrittenSaysSoAndBringsTheButtonsBack)
{
    std::filesystem::create_directories(game.DataFolder().File("cache"));
    // On Linux this device can be opened, but each write to it fails as if the disk were full. The
    // link sends the photo there, so the failure comes while writing and not while opening.
    std::filesystem::create_symlink("/dev/full", game.DataFolder().File("cache/screenshot.png"));
    Enter("OpenPhotoMode", "RacePhotoMode");
    game.Tap("Share");
    game.WaitForText("could not be saved");
    EXPECT_TRUE(game.CanTap("ClosePhotoMode"));
}

} // namespace
} // namespace torvask
