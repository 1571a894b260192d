/*
 * Tests captions from the script down to the drawn outline. The first cases use plain values:
 * which look a step selects, how two looks blend in a frame, and how the player's name is put in.
 * BubbleTest adds a running engine and UI for the widget itself, and the last cases check the
 * geometry alone. Look and Script build the inputs, and later sums rely on their box of 200 by 70.
 */
#include "cinematics/CaptionState.h"
#include "cinematics/UIText.h"
#include "engine/core/Engine.h"
#include "engine/ui/Ui.h"

#include <gtest/gtest.h>

#include <numbers>

namespace torvask {
namespace {

CaptionState Look(std::string id, float x, Color color = Color(1))
{
    CaptionState state;
    state.id = std::move(id);
    state.layout = {{x, 0}, {200, 70}};
    state.color = color;
    return state;
}

// Each entry is the look for the step of its index. The three looks differ in place as well as in
// id.
CaptionScript Script(std::vector<std::string> entries)
{
    CaptionScript script;
    script.states = {Look("A", 0), Look("B", 100), Look("C", 200)};
    script.stateScript = std::move(entries);
    return script;
}

TEST(Caption, BetweenStepsTheNearerLookIsChosenHalfToEven)
{
    struct Case {
        int target;
        float interpolated;
        float progress;
        const char* a;
        const char* b;
        const char* q;
    };
    // The pair comes from the interpolated step, not from the target: 2.25 and 2.5 both lie
    // between entries 2 (B) and 3 (C), whichever way the step is moving. At 2.5 the tie goes to
    // the even entry 2, so B is chosen.
    const Case cases[] = {
        {3, 2.25f, 0.25f, "B", "C", "B"}, // crossing back into step 3 from 2
        {2, 2.5f, 0.5f, "B", "C", "B"},   // half way rounds to the first
        {1, 1.75f, 0.75f, "A", "B", "B"},
    };
    for (const Case& c : cases) {
        CaptionScript script = Script({"A", "A", "B", "C", "A"});
        const CaptionBlend blend = script.Blend({c.target, c.interpolated, 5});
        // A missing look ends the test here, before the pointers are followed below.
        ASSERT_TRUE(blend.a && blend.b && blend.q) << c.interpolated;
        EXPECT_FLOAT_EQ(blend.progress, c.progress) << c.interpolated;
        EXPECT_EQ(blend.a->id, c.a) << c.interpolated;
        EXPECT_EQ(blend.b->id, c.b) << c.interpolated;
        EXPECT_EQ(blend.q->id, c.q) << c.interpolated;
    }
}

TEST(Caption, HoldKeepsTheLookBeforeItAndIdsMayCarryANumberLabel)
{
    CaptionScript script = Script({"A", "Hold", "Hold", "2) B"});
    EXPECT_EQ(script.GetStateAtScriptIndex(1)->id, "A");
    EXPECT_EQ(script.GetStateAtScriptIndex(2)->id, "A");
    EXPECT_EQ(script.GetStateAtScriptIndex(3)->id, "B");
    // The script has entries 0 to 3, so index 4 gives null and doesn't repeat the last look.
    EXPECT_EQ(script.GetStateAtScriptIndex(4), nullptr);
    EXPECT_EQ(GetCleanIdFromId("12) Shout"), "Shout");
    // Only the first label is taken off; what follows is kept even if it looks like another.
    EXPECT_EQ(GetCleanIdFromId("1) 2) Shout"), "2) Shout");
    EXPECT_EQ(GetCleanIdFromId("Shout"), "Shout");
}

TEST(Caption, ABlendWithATailKeepsItsPlaceAsSharesAndOneWithoutIsPlacedOnTheScreen)
{
    CaptionState a = Look("A", 0.2f);
    a.drawTail = true;
    a.offsetUnitsX = PositionUnits::Percent;
    // The copy keeps the tail and the percent unit, so the two looks differ only in x: half way
    // from 0.2 to 0.6 is 0.4.
    CaptionState b = a;
    b.layout.position.x = 0.6f;
    CaptionState comp;
    const CaptionFrame frame{{{100, 50}, {400, 300}}, {{0, 0}, {1280, 720}}, 0.5f};
    ASSERT_TRUE(BlendState({&a, &b, &a, 0.5f}, frame, comp));
    EXPECT_FLOAT_EQ(comp.layout.position.x, 0.4f); // a share, not a percentage

    CaptionState box = Look("Box", 10);
    box.horzAlign = CaptionHorzAlign::Right;
    box.vertAlign = CaptionVertAlign::Top;
    box.layout.position.y = 20;
    ASSERT_TRUE(BlendState({&box, &box, &box, 0}, frame, comp));
    // Right alignment counts back from the frame's right edge: 500 less the width 200 and the
    // offset 10 is 290. The frame's edge at 50 + 300 = 350 is turned over on a screen 720 high,
    // giving 370, and the offset makes it 390.
    EXPECT_EQ(comp.layout.position, Vec2(100 + 400 - 200 - 10, 720 - 350 + 20));

    // The same box in a frame only 10 wide makes the blend return false.
    const CaptionFrame tiny{{{0, 0}, {10, 300}}, frame.screen, 0.5f};
    EXPECT_FALSE(BlendState({&box, &box, &box, 0}, tiny, comp));
}

TEST(Caption, TheGamerTagIsPutInEveryPlaceAsItWasTyped)
{
    // An empty name falls back to "Player", at both marks.
    EXPECT_EQ(FillPlayerName("[PLAYER NAME], go! [PLAYER NAME]!", ""), "Player, go! Player!");
    const std::string marked = "[FF0000]Evil[-] <color=red>Tag</color> and a long long name";
    // The length is pinned so that the next check proves a long tag is neither cut nor stripped of
    // its markup.
    EXPECT_EQ(marked.size(), 59u);
    EXPECT_EQ(FillPlayerName("Hi [PLAYER NAME].", marked), "Hi " + marked + ".");
    // A tag that holds the mark itself is not filled in again.
    EXPECT_EQ(FillPlayerName("[PLAYER NAME]", "[PLAYER NAME]"), "[PLAYER NAME]");
}

// Members are built in the order written: the engine first, then the UI in it, then the bubble
// under the UI's root.
struct BubbleTest : testing::Test {
    Engine engine;
    ui::Ui& interface = engine.Add<ui::Ui>();
    UIText& bubble = ui::Ui::Root().Add<UIText>("Bubble");
    const Rect frame{{100, 100}, {600, 400}};
    const Rect screen{{0, 0}, {1280, 720}};
};

TEST_F(BubbleTest, ALookIsTurnedOnACopySoThatItDrawsTheSameOnEveryCall)
{
    CaptionState state = Look("Speech", 0.5f);
    state.drawTail = true;
    state.layout.position.y = 0.5f;
    state.tailRotation = 30;
    state.text = "Same every frame";
    // The bubble turns 30 into 90 - 30 = 60 on its own copy. Were the caller's look turned
    // instead, the second call would start from 60 and swing the tail back to 30.
    bubble.UpdateForCaptionState(state, frame, screen, 0.5f, 40);
    const auto first = bubble.Outline();
    bubble.UpdateForCaptionState(state, frame, screen, 0.5f, 40);
    EXPECT_EQ(state.tailRotation, 30);
    EXPECT_EQ(bubble.State().tailRotation, 60);
    ASSERT_EQ(bubble.Outline().size(), first.size());
    EXPECT_EQ(bubble.Outline().back().point, first.back().point);
}

TEST_F(BubbleTest, TheTailReachesTheTipFromABubbleSetBackAlongItsDirection)
{
    CaptionState state = Look("Speech", 0.25f);
    state.drawTail = true;
    state.layout.position.y = 0.75f;
    state.tailRotation = 90 - 90; // turned, it points straight up from the tip
    state.tailHeight = 60;
    bubble.UpdateForCaptionState(state, frame, screen, 0.5f, 40);
    const auto outline = bubble.Outline();
    const auto stem = std::ranges::find_if(outline, &CaptionPoint::isStem);
    ASSERT_NE(stem, outline.end());
    // The tip is relative to the frame's corner: 0.25 of 600 is 150, and 0.75 counted from the top
    // of 400 leaves 100.
    EXPECT_EQ(stem->point, Vec2(150, 100)); // a quarter across, a quarter up the frame
    // Three quarters of a turn is straight down, so the bubble sits above its tip.
    EXPECT_NEAR(stem->angle, 1.5f * std::numbers::pi_v<float>, 1e-4f);
    // The stem has to be slotted in by angle, since the outline runs round the bubble in rising
    // order.
    for (std::size_t i = 1; i < outline.size(); ++i)
        EXPECT_LE(outline[i - 1].angle, outline[i].angle);
}

TEST(Bubble, CornersRoundFromSharpToRoundAndFourSegmentsGiveOnePointAQuarter)
{
    BubbleShape shape{.box = {100, 100}, .cornerRounding = 0, .segments = 4};
    auto sharp = BubbleOutline(shape);
    // Four segments give one point for each quarter and one more.
    ASSERT_EQ(sharp.size(), 5u);
    // Half of a 100 by 100 box has a diagonal of about 70.7, the distance from its centre to a
    // corner.
    for (const CaptionPoint& point : sharp)
        EXPECT_NEAR(glm::length(point.point), std::sqrt(2.0f) * 50, 1e-3f); // every point on a corner
    shape.cornerRounding = 1;
    shape.segments = 360;
    for (const CaptionPoint& point : BubbleOutline(shape))
        EXPECT_NEAR(glm::length(point.point), 50, 1e-3f); // a circle
    shape.box = {200, 100};
    const auto wide = BubbleOutline(shape);
    const auto top = std::ranges::max_element(wide, {}, [](const CaptionPoint& p) { return p.point.y; });
    // Full rounding on a box of 200 by 100 must not use half the width, 100, as the upward radius;
    // the top stays at 50.
    EXPECT_NEAR(top->point.y, 50, 1e-3f); // the height's radius is held to the box
}

TEST(Bubble, LinesMeetOnlyWhenTheyShareAPlaneAndAreNotParallel)
{
    Vec3 at;
    // The arguments are a point and a direction for each line: the x axis meets the upright line
    // through x = 2 at (2, 0, 0).
    EXPECT_TRUE(LineLineIntersection(at, {0, 0, 0}, {1, 0, 0}, {2, -1, 0}, {0, 1, 0}));
    EXPECT_EQ(at, Vec3(2, 0, 0));
    EXPECT_FALSE(LineLineIntersection(at, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 0, 0}));
    // These two are not parallel but pass one unit apart in z, so they never meet.
    EXPECT_FALSE(LineLineIntersection(at, {0, 0, 0}, {1, 0, 0}, {0, 1, 1}, {0, 1, 0}));
    // A failed call clears the result, which held (2, 0, 0) from the first check.
    EXPECT_EQ(at, Vec3(0));
}

} // namespace
} // namespace torvask
