/*
 * Feeds raw finger, key and wheel events to Input, runs frames of an engine and checks the touches
 * and keys that Input then reports. Events wait for the next frame, so each check on them follows
 * a RunFrame. Desktop keys and the wheel are turned into touches on the same path, and PanGesture,
 * updated once a frame, reads its state from those touches.
 */
#include "engine/input/Input.h"
#include "engine/input/PanGesture.h"

#include <gtest/gtest.h>

namespace torvask {
namespace {

struct InputTest : testing::Test {
    // Declared before the reference below, for members are made in this order and Get needs an
    // engine that exists.
    Engine engine;
    Input& input = Engine::Get<Input>();
};

TEST_F(InputTest, APressAndReleaseBetweenTwoFramesIsSeenInTurn)
{
    input.FeedTouch(0, Input::FingerAction::Down, {10, 10});
    input.FeedTouch(0, Input::FingerAction::Up, {10, 10});
    input.FeedKey("Escape", true);
    input.FeedKey("Escape", false);
    // Both pairs are already waiting here, yet one frame shows one step of a finger or key: Began,
    // then Ended, then nothing.
    engine.RunFrame();
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Began);
    EXPECT_TRUE(Input::KeyPressed("Escape"));
    engine.RunFrame();
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::KeyReleased("Escape"));
    engine.RunFrame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

// A finger whose lifting was never seen, after a loss of focus or by the device, must not hold the next press.
TEST_F(InputTest, ANewPressOfAFingerOrALossOfFocusEndsItsOldTouch)
{
    for (const bool focusLost : {false, true}) {
        SCOPED_TRACE(focusLost ? "focus lost" : "pressed again");
        input.FeedTouch(0, Input::FingerAction::Down, {10, 10});
        engine.RunFrame();
        engine.RunFrame();
        if (focusLost) {
            input.EndTouches();
            engine.RunFrame();
            ASSERT_EQ(Input::TouchCount(), 1);
            EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Ended);
        }
        input.FeedTouch(0, Input::FingerAction::Down, {50, 20});
        input.FeedTouch(0, Input::FingerAction::Up, {50, 20});
        std::vector<TouchPhase> phases;
        // Four frames cover the longest run, the three phases of a finger pressed again, and one
        // more in which the touch is gone. After a loss of focus the old touch has already ended
        // above, so two phases remain.
        for (int frame = 0; frame < 4; ++frame) {
            engine.RunFrame();
            if (const TouchPoint* touch = Input::FindTouch(0))
                phases.push_back(touch->phase);
        }
        const std::vector<TouchPhase> pressedAgain = {TouchPhase::Ended, TouchPhase::Began, TouchPhase::Ended};
        const std::vector<TouchPhase> afterFocus = {TouchPhase::Began, TouchPhase::Ended};
        EXPECT_EQ(phases, focusLost ? afterFocus : pressedAgain);
        EXPECT_EQ(Input::TouchCount(), 0);
    }
}

TEST_F(InputTest, KeysGlideAFingerAddASecondAndSwipeUp)
{
    Input::Desktop().steering = DesktopMapping::Steering::Finger;
    input.FeedKey("Left", true);
    engine.RunSeconds(0.5f);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_LT(Input::Touches()[0].position.x, Input::ScreenSize().x / 3);

    input.FeedKey("Space", true);
    engine.RunFrame();
    EXPECT_EQ(Input::TouchCount(), 2);
    input.FeedKey("Space", false);
    engine.RunFrames(2);

    input.FeedKey("Up", true);
    engine.RunFrame();
    const TouchPoint swipe = Input::Touches()[0];
    EXPECT_EQ(swipe.phase, TouchPhase::Ended);
    // Screen y grows downwards, so up is negative; -0.87 allows a slant of about 30 degrees.
    EXPECT_LT(glm::normalize(swipe.position - swipe.startPosition).y, -0.87f);
}

TEST_F(InputTest, TheWheelPinches)
{
    const auto spread = [] { return glm::distance(Input::Touches()[0].position, Input::Touches()[1].position); };
    Input::Desktop().wheelPinches = true;
    input.FeedWheel(2);
    engine.RunFrames(2);
    ASSERT_EQ(Input::TouchCount(), 2);
    const float before = spread();
    engine.RunFrames(2);
    EXPECT_GT(spread(), before);
    engine.RunSeconds(1);
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, APanBeginsBeyondTheDeadZoneAndEndsAtASecondFinger)
{
    using enum Input::FingerAction;
    PanGesture pan;
    // Gives the gesture one event, one frame and one update, so each expected state belongs to a
    // single step.
    const auto after = [&](int finger, Input::FingerAction action, float x) {
        input.FeedTouch(finger, action, {x, 100});
        engine.RunFrame();
        return pan.Update();
    };
    EXPECT_EQ(after(0, Down, 100), PanGesture::State::Idle);
    EXPECT_EQ(after(0, Move, 105), PanGesture::State::Idle);
    EXPECT_EQ(after(0, Move, 120), PanGesture::State::Began);
    EXPECT_EQ(after(0, Move, 150), PanGesture::State::Moving);
    // Counted from the update before, 150 - 120, and not from where the finger came down.
    EXPECT_EQ(pan.Delta(), Vec2(30, 0));
    EXPECT_EQ(after(1, Down, 400), PanGesture::State::Ended);
}

} // namespace
} // namespace torvask
