// The showroom by touch and by mouse: it steps through the lobby's stages, switches day and night, moves the car
// between the spots of a stage, orbits and zooms; the stage is there again after a relaunch.
#include "bot/Steps.h"

#include <gtest/gtest.h>

namespace torvask {
namespace {

class Showroom : public testing::TestWithParam<bool> {};

std::optional<SeenWidget> Spot(GameClient& game, const std::string& name)
{
    const std::vector<SeenWidget> spots = game.Buttons(name);
    return spots.empty() ? std::nullopt : std::optional(spots.front());
}

TEST_P(Showroom, StagesDayAndNightSpotsAndTheOrbitAndTheStageOutlivesARelaunch)
{
    const bool mouse = GetParam();
    GameClient game;
    game.UseMouse(mouse);
    StoreReturningPlayer(game);
    game.Set("LobbyIndex", 9); // a stage that is not there
    GoToMainMenu(game);
    game.Tap("OpenShowroom");
    ArriveAt(game, "Rotater");
    EXPECT_EQ(game.TextOf("StageLabel"), "Night Crew Garage");
    EXPECT_FALSE(game.CanTap("ToggleDayNight")) << "the garage is seen at night only";

    game.Tap("NextStage");
    game.Wait(0.6);
    EXPECT_EQ(game.TextOf("StageLabel"), "Moonlight Avenue");
    EXPECT_EQ(game.Get("LobbyIndex"), 1);
    ASSERT_TRUE(game.CanTap("ToggleDayNight"));
    game.Tap("ToggleDayNight");
    game.Wait(1);
    EXPECT_TRUE(game.Shows("Day"));

    // The car stands on the first spot; a double tap on the second moves it there.
    EXPECT_FALSE(Spot(game, "Teleporter 1"));
    const SeenWidget second = Spot(game, "Teleporter 2").value();
    game.TapAt(second.CentreX(), second.CentreY());
    game.Wait(1);
    EXPECT_TRUE(Spot(game, "Teleporter 2")) << "one tap only arms the spot";
    game.TapAt(second.CentreX(), second.CentreY());
    game.WaitFrames(4);
    game.TapAt(second.CentreX(), second.CentreY());
    game.Wait(1);
    EXPECT_FALSE(Spot(game, "Teleporter 2"));
    const SeenWidget ahead = Spot(game, "Teleporter 3").value();

    // A drag orbits the camera round the car, and a pinch (or the wheel) brings it closer.
    game.Drag(640, 420, 790, 410, 30);
    game.Wait(1.5);
    const SeenWidget orbited = Spot(game, "Teleporter 3").value();
    EXPECT_GT(std::abs(orbited.CentreX() - ahead.CentreX()), 40) << "the spot moved across the picture";
    const float before = std::hypot(orbited.CentreX() - 640, orbited.CentreY() - 360);
    if (mouse) {
        for (int notch = 0; notch < 6; ++notch) {
            game.Wheel(640, 360, 1);
            game.Wait(0.2);
        }
    } else {
        for (int step = 0; step <= 20; ++step) {
            game.Touch(step == 0 ? "down" : "move", 600 - step * 10.0f, 380, 0);
            game.Touch(step == 0 ? "down" : "move", 680 + step * 10.0f, 380, 1);
            game.WaitFrames(3);
        }
        game.Touch("up", 400, 380, 0);
        game.Touch("up", 880, 380, 1);
    }
    game.Wait(1.5);
    const SeenWidget zoomed = Spot(game, "Teleporter 3").value();
    EXPECT_GT(std::hypot(zoomed.CentreX() - 640, zoomed.CentreY() - 360), before + 20)
        << "closer in, the spot lies farther from the middle";

    game.Tap("NextStage");
    game.Wait(0.6);
    EXPECT_EQ(game.TextOf("StageLabel"), "Harbour Pier");
    EXPECT_TRUE(game.Shows("Night")) << "a new stage is entered at night";
    EXPECT_FALSE(Spot(game, "Teleporter 1") || Spot(game, "Teleporter 3")) << "the pier has no spots";
    game.PressKey("Escape");
    ArriveAt(game, "Menu");

    game.Kill();
    game.Relaunch();
    GoToMainMenu(game);
    game.Tap("OpenShowroom");
    ArriveAt(game, "Rotater");
    EXPECT_EQ(game.TextOf("StageLabel"), "Harbour Pier");
    game.Tap("NextStage");
    game.Wait(0.6);
    EXPECT_EQ(game.TextOf("StageLabel"), "Night Crew Garage") << "past the last stage, the first";
    game.Tap("PreviousStage");
    game.Wait(0.6);
    EXPECT_EQ(game.TextOf("StageLabel"), "Harbour Pier") << "before the first, the last";
    EXPECT_EQ(game.Status().errors, 0);
}

INSTANTIATE_TEST_SUITE_P(Lobby, Showroom, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "ByMouse" : "ByTouch"; });

} // namespace
} // namespace torvask
