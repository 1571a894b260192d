/*
 * Tests the parts of a comic page: the sums that place panels and set their view, a camera that
 * blends between steps, triggers that fire on a step, sounds with a state for each step, and the
 * size of thumbnails. The sums need no engine. The components do, and they follow the step in the
 * comic namespace, so a test calls comic::Begin before it moves them.
 */
#include "cinematics/ComicStates.h"
#include "cinematics/SimplePanel.h"
#include "cinematics/StrivelThumbnailMenu.h"
#include "engine/comic/Comic.h"
#include "engine/core/Engine.h"
#include "engine/scene/Object.h"

#include <gtest/gtest.h>

namespace torvask {
namespace {

TEST(Panel, AFrameIsItsGridCellLessTheScaledMarginsAndNeverNarrowerThanAPixel)
{
    const Rect screen{{0, 0}, {1200, 800}};
    // Cells are 400 by 400. The panel starts at column 1 and spans two, in the top row, which
    // gives (400, 400) and 800 by 400. Each margin of 10 counts as 20 here, so 40 goes from both
    // width and height.
    EXPECT_EQ(PanelFrameRect(screen, {3, 2}, {{1, 0}, {2, 1}}, Border(10, 10, 10, 10), 1),
              (Rect{{420, 420}, {760, 360}}));
    EXPECT_EQ(PanelFrameRect(screen, {3, 2}, {{1, 0}, {2, 1}}, Border(10, 10, 10, 10), 1, false),
              (Rect{{400, 400}, {800, 400}}));
    // Margins this wide would leave a negative size, which is held at one pixel.
    const Rect squeezed = PanelFrameRect(screen, {3, 2}, {{0, 0}, {1, 1}}, Border(300, 300, 300, 300), 1);
    EXPECT_EQ(squeezed.size, Vec2(1, 1));
}

TEST(Panel, TiltMapsOntoItsOutputRangeClampedAtTheEnds)
{
    const PassiveMotionState state;
    EXPECT_FLOAT_EQ(state.GetOutput(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(state.GetOutput(2), 1);
    PassiveMotionState flat;
    // An input range without width can't be divided by, so the answer is the output's lower end.
    flat.inputMinimumVal = flat.inputMaximumVal = 0.3f;
    flat.outputMinimumVal = -4;
    EXPECT_FLOAT_EQ(flat.GetOutput(0.9f), -4);
}

TEST(Panel, TheFieldOfViewIsHeldAt180AndPanelsInOnePlaceAreMovedApart)
{
    EXPECT_FLOAT_EQ(PanelFieldOfView(60, 720, 720, 0.5f, 720), 60);
    // The wider view would pass 180 degrees, so it is held there.
    EXPECT_FLOAT_EQ(PanelFieldOfView(150, 1440, 720, 0.5f, 1440), 180);
    // 0.4 is too near the home at 0, so it moves one spacing of 100 past the last home, 30. At 12
    // nothing is near enough, and it stays.
    EXPECT_FLOAT_EQ(SpacedHomeX(0.4f, {0, 30}, 100), 130);
    EXPECT_FLOAT_EQ(SpacedHomeX(12, {0, 30}, 100), 12);
}

TEST(Panel, APanelShowsOnlyWhatLiesOnTheScreen)
{
    const Rect screen{{0, 0}, {1280, 720}};
    EXPECT_TRUE(PanelIsVisible({{0, 0}, {100, 100}}, screen));
    // Touching the screen's edge is not enough to be seen.
    EXPECT_FALSE(PanelIsVisible({{1280, 0}, {100, 100}}, screen)); // the next page
    EXPECT_FALSE(PanelIsVisible({{-100, 0}, {100, 100}}, screen));
    EXPECT_FALSE(PanelIsVisible({{10, 10}, {0.5f, 100}}, screen));
}

TEST(Panel, ACameraBlendsItsLooksBetweenStepsAndHoldsTheLastOne)
{
    Engine engine;
    comic::Begin(4);
    comic::SetScreen({{{0, 0}, {1280, 720}}, {1280, 720}, 1});
    auto& panel = Object::Create("panel").Add<SimplePanel>();
    CameraState wide, close;
    close.fieldOfViewVal = 40;
    close.position = {20, 0, 0};
    // An empty step keeps the look before it, so step 1 is still wide. Half way to the close look
    // at step 2 gives a view of (60 + 40) / 2 = 50 and an x of 10.
    panel.cameraStates = {wide, std::nullopt, close, std::nullopt};
    comic::SetInterpolatedStep(1.5f);
    panel.UpdateCamera();
    EXPECT_FLOAT_EQ(panel.fieldOfView, 50);
    EXPECT_FLOAT_EQ(panel.cameraPosition.x, 10);
    comic::SetInterpolatedStep(3);
    panel.UpdateCamera();
    EXPECT_FLOAT_EQ(panel.fieldOfView, 40);
}

// The engine comes first because the sequencer's object is created in it, and the constructor runs
// a frame before any test moves the step.
struct SequencerTest : testing::Test {
    Engine engine;
    std::vector<std::string> fired;
    AnimationSequencer& sequencer = Object::Create("sequencer").Add<AnimationSequencer>();

    SequencerTest()
    {
        comic::Begin(10);
        AnimationTrigger back{.triggerName = "Pop", .timelineStep = 7, .direction = StrivelStepDirection::BackwardOnly};
        sequencer.triggers.push_back({back, [this](const std::string& name) { fired.push_back(name); }});
        engine.RunFrame();
    }
};

TEST_F(SequencerTest, ABackwardTriggerFiresComingBackAndOnTheSameStepButNotGoingForward)
{
    comic::SetTargetStep(6);
    comic::SetTargetStep(7);
    EXPECT_TRUE(fired.empty());
    comic::SetTargetStep(7);
    comic::SetTargetStep(8);
    comic::SetTargetStep(7);
    // One came from setting 7 while already on 7, the other from going back from 8.
    EXPECT_EQ(fired.size(), 2u);
    // A step put in at 3 pushes the trigger from 7 to 8; one taken out at 9 lies after it and
    // changes nothing.
    sequencer.InsertVirtualKeyframe(3);
    EXPECT_EQ(sequencer.triggers[0].data.timelineStep, 8);
    sequencer.DeleteVirtualKeyframe(9);
    EXPECT_EQ(sequencer.triggers[0].data.timelineStep, 8);
}

TEST(Instrument, StatesAreInsertedAtTheTargetStepAsLoudAsTheOneBefore)
{
    Engine engine;
    comic::Begin(5);
    auto& sound = Object::Create("sound").Add<Instrument>();
    sound.InsertState();
    EXPECT_TRUE(sound.states.empty()); // there must be one already
    sound.states = {{.volume = 0.2f}, {.volume = 0.9f}};
    comic::SetTargetStep(1);
    // The new state goes in at step 1 with the 0.2 of step 0, and the old 0.9 moves on to step 2.
    sound.InsertState();
    ASSERT_EQ(sound.states.size(), 3u);
    EXPECT_FLOAT_EQ(sound.states[1].volume, 0.2f);
    EXPECT_FLOAT_EQ(sound.GetCurrentState()->volume, 0.2f);
    comic::SetTargetStep(4);
    EXPECT_EQ(sound.GetCurrentState(), nullptr);
    // Step 7 and the current step 4 both lie past the three states, so neither call removes one.
    sound.DeleteState(7);
    sound.DeleteCurrentState();
    EXPECT_EQ(sound.states.size(), 3u);
}

TEST(ThumbnailMenu, AThumbnailKeepsItsShapeInsideTheMenusPadding)
{
    // Padding on both sides leaves 80 of the 100, and the two-to-one shape makes the width 160.
    EXPECT_EQ(StrivelThumbnailMenu::ThumbnailSize({200, 100}, 100, 10), Vec2(160, 80));
}

} // namespace
} // namespace torvask
