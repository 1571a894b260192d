// The driving lesson with controls other than a finger on the screen.
#include "bot/Lesson.h"
#include "client/GameClient.h"

#include <gtest/gtest.h>

namespace torvask {
namespace {

// Stored as the record's controllerType and paired below with a driver in Scheme::Tap; the two
// have to mean the same scheme.
constexpr int tapScheme = 2;

// The record is a copy, so the username can be added to the caller's keys; it returns once the
// first goal is on the screen.
void EnterLesson(GameClient& game, Json record = Json::object())
{
    record["username"] = "Ace";
    game.Set("policy", 1);
    game.Set("userData", record.dump());
    game.WaitForText("Collect", 60);
}

void FinishLesson(GameClient& game)
{
    game.Tap("FinishTutorialMechanic");
    game.WaitForMenu("Start");
    EXPECT_EQ(game.StoredRecord()["tutorial"]["Mechanic"], 1);
    EXPECT_EQ(game.Status().errors, 0);
}

/// Holds the arrow key that `choose` asks for (-1, 0 or 1), for as long as the lesson shows that goal.
void SteerByKeys(GameClient& game, const std::string& goal, const std::function<int(const RoadView&)>& choose)
{
    int held = 0;
    const auto hold = [&](int side) {
        if (side == held)
            return;
        // Both keys are set on each change: going from -1 to 1 lets go of Left before Right goes
        // down, and 0 lets go of both.
        game.Key("Left", side < 0);
        game.Key("Right", side > 0);
        held = side;
    };
    game.WaitForText(goal);
    game.WaitUntil(
        "the end of \"" + goal + "\"",
        [&] {
            hold(choose(RoadView::Look(game)));
            return !game.Shows(goal);
        },
        120);
    // The last look may leave a key down as the goal goes, and it would steer on into the next
    // step.
    hold(0);
}

TEST(LessonControls, TheKeysThatTheHintsNameFinishIt)
{
    GameClient game;
    EnterLesson(game);
    EXPECT_TRUE(game.Shows("Hold the left button"));
    SteerByKeys(game, "Collect", [](const RoadView& road) {
        // Aims from where the sideways speed is taking the car, so it does not overshoot: with the
        // line at 2, x at 1 and vx at 1, the miss is 0.3 and no key is held; with vx at 0 it is 1
        // and Right is held.
        const float miss = DebrisLine(road) - road.player.x - road.player.vx * 0.7f;
        return (miss > 0.4f) - (miss < -0.4f);
    });
    SteerByKeys(game, "Hold Drift", [side = 1](const RoadView& road) mutable {
        // Keeps its side until the heading is 1.5 off the centre, then swings back: x 1.2 and vx
        // 0.4 give 1.6, so Left.
        const float heading = road.player.x + road.player.vx;
        return side = std::abs(heading) < 1.5f ? side : heading > 0 ? -1 : 1;
    });
    game.WaitForText("Swipe up");
    EXPECT_TRUE(game.Shows("Drag up and let go"));
    EXPECT_FALSE(game.Shows("Click the nitro button"));
    game.PressKey("Up");
    game.WaitForText("Space");
    game.Wait(1);
    game.Key("Space", true);
    game.Wait(1);
    EXPECT_TRUE(game.Shows("second finger")) << "the gauge takes longer to drain";
    game.WaitForText("Well done");
    game.Key("Space", false);
    FinishLesson(game);
}

TEST(LessonControls, TheNitroButtonStandsInForTheSwipe)
{
    GameClient game;
    EnterLesson(game, {{"controllerType", tapScheme}});
    RaceDriver driver(game, {.scheme = Scheme::Tap, .useNitro = false});
    driver.line = DebrisLine;
    driver.DriveUntil(
        "the drift step", [&] { return game.Shows("Hold Drift"); }, 120);
    driver.line = nullptr;
    // Fired while the drift step still shows, to prove below that an early press is not carried
    // over.
    driver.GetHands().FireNitro();
    driver.DriveUntil(
        "the nitro step", [&] { return game.Shows("nitro button"); }, 120);
    driver.GetHands().LetGo();
    game.Wait(2);
    EXPECT_TRUE(game.Shows("nitro button")) << "a press during the drift step does not count";
    EXPECT_TRUE(game.Shows("Click the nitro button"));
    EXPECT_FALSE(game.Shows("Drag up")) << "a mouse fires this scheme's nitro with the button";
    game.Tap("UseNitro");
    game.WaitForText("two fingers");
    // Held until the lesson is complete, as the step lasts longer than a tap.
    driver.GetHands().HoldBrake(true);
    game.WaitForText("Lesson complete");
    driver.GetHands().HoldBrake(false);
    FinishLesson(game);
}

class LessonInEachScheme : public testing::TestWithParam<Scheme> {};

TEST_P(LessonInEachScheme, FinishesTheLessonByTouch)
{
    GameClient game;
    EnterLesson(game, {{"controllerType", static_cast<int>(GetParam())}});
    DriveLesson(game, GetParam());
    EXPECT_EQ(game.StoredRecord()["tutorial"]["Mechanic"], 1);
    EXPECT_EQ(game.Status().errors, 0) << game.Log();
}

// Touch, and Tap with the nitro button, have tests of their own above and in the race suite.
INSTANTIATE_TEST_SUITE_P(LessonControls, LessonInEachScheme, testing::Values(Scheme::Tilt, Scheme::Gestures),
                         [](const testing::TestParamInfo<Scheme>& info) {
                             // Names must be unique within the suite, so a third scheme in the
                             // values needs a name of its own here.
                             return info.param == Scheme::Tilt ? "Tilt" : "Gestures";
                         });

} // namespace
} // namespace torvask
