/*
 * Checks the comic's steps and reader, the camera effects and the spline paths on a bare engine,
 * without the hub. Touches, keys and tilt are fed to Input and take effect when a frame is run;
 * the reader turns them into a new target step, which is announced to the subscribers as a pair of
 * old and new step. The step on show then follows the target over the next frames. Step,
 * subscriptions, time scale and current camera are reached through free or static functions, so a
 * test must set them up and put them back itself.
 */
#include "engine/comic/Comic.h"
#include "engine/comic/ComicReader.h"
#include "engine/effects/CameraEffects.h"
#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/spline/SplinePath.h"
#include "engine/ui/Ui.h"

#include <gtest/gtest.h>

namespace torvask {
namespace {

// The order of the members matters: the engine must exist before Ui and Input are taken from it,
// and the list before the handler that writes to it.
struct ComicTest : testing::Test {
    Engine engine;
    ui::Ui& interface = engine.Add<ui::Ui>();
    Input& input = Engine::Get<Input>();
    std::vector<std::pair<int, int>> heard;
    comic::Subscription listening = comic::Subscribe([this](int from, int to) { heard.emplace_back(from, to); });

    // Five steps, so the targets run from 0 to 4. Begin itself is not heard: the list starts with
    // a test's first change.
    ComicTest() { comic::Begin(5); }
    // The handler holds a pointer to this fixture, so it must be gone before the fixture is.
    ~ComicTest() override { comic::Unsubscribe(listening); }

    // Each phase of the touch gets a frame of its own, so the reader sees it go down, move and
    // lift one after another. A negative dx moves the finger left, which turns to the next page.
    void Swipe(float dx)
    {
        input.FeedTouch(0, Input::FingerAction::Down, {640, 400});
        engine.RunFrame();
        input.FeedTouch(0, Input::FingerAction::Move, {640 + dx, 400});
        engine.RunFrame();
        input.FeedTouch(0, Input::FingerAction::Up, {640 + dx, 400});
        engine.RunFrames(2);
    }

    void Press(std::string_view key)
    {
        input.FeedKey(key, true);
        engine.RunFrame();
        input.FeedKey(key, false);
        engine.RunFrame();
    }
};

TEST_F(ComicTest, SettingTheStepClampsItAndIsHeardEveryTimeEvenUnchanged)
{
    comic::SetTargetStep(3);
    comic::SetTargetStep(3);
    comic::SetTargetStep(9);
    comic::SetTargetStep(-2);
    comic::GoToLastStep();
    // The announced pair holds the clamped step, not the one asked for: 9 is heard as 4 and -2 as
    // 0.
    EXPECT_EQ(heard, (std::vector<std::pair<int, int>>{{0, 3}, {3, 3}, {3, 4}, {4, 0}, {0, 4}}));
    EXPECT_EQ(comic::TargetStep(), 4);
}

TEST_F(ComicTest, AHandlerMayLeaveWhileTheChangeIsAnnouncedAndTheNextIsStillCalled)
{
    int later = 0;
    // Declared before the handler is made, because the handler needs its own id, which is known
    // only once Subscribe has returned.
    comic::Subscription first = 0;
    first = comic::Subscribe([&first](int, int) { comic::Unsubscribe(first); });
    const comic::Subscription second = comic::Subscribe([&later](int, int) { ++later; });
    comic::SetTargetStep(1);
    comic::SetTargetStep(2);
    // Both changes reach the second handler, including the one during which the first removed
    // itself from the list.
    EXPECT_EQ(later, 2);
    comic::Unsubscribe(second);
}

TEST_F(ComicTest, SwipesTapsAndKeysTurnThePagesWhichFollowSmoothly)
{
    Object::Create("Reader").Add<comic::ComicReader>();
    Swipe(-200);
    EXPECT_EQ(comic::TargetStep(), 1);
    // Strictly between the two pages: the target has jumped to 1 at once, while the page on show
    // is still on its way.
    EXPECT_LT(comic::InterpolatedStep(), 1);
    EXPECT_GT(comic::InterpolatedStep(), 0);
    engine.RunSeconds(1);
    EXPECT_EQ(comic::InterpolatedStep(), 1);

    Press("Right");
    Press("Space");
    EXPECT_EQ(comic::TargetStep(), 3);
    Swipe(200);
    Press("Left");
    EXPECT_EQ(comic::TargetStep(), 1);
    Swipe(0); // a tap reads on
    EXPECT_EQ(comic::TargetStep(), 2);
    Swipe(30); // neither a tap nor a swipe
    EXPECT_EQ(comic::TargetStep(), 2);
}

TEST_F(ComicTest, TheReaderTurnsNothingPastEitherEndAndLeavesTouchesToAMenu)
{
    auto& reader = Object::Create("Reader").Add<comic::ComicReader>();
    Press("Left");
    // Empty, not {0, 0}: setting a step is heard even when nothing changes, so the reader must not
    // have set one at all.
    EXPECT_TRUE(heard.empty());
    // The swipe is made at a height of 400, which this menu claims for itself.
    reader.ownsPoint = [](Vec2 point) { return point.y > 300; };
    Swipe(-200);
    EXPECT_EQ(comic::TargetStep(), 0);
    comic::SetTargetStep(4);
    reader.ownsPoint = nullptr;
    Press("Right");
    // The one change heard is the test's own jump to 4; the key at the last page adds none.
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(ComicTest, TiltIsReadAsAShareOfAFullTiltEachWay)
{
    Object::Create("Reader").Add<comic::ComicReader>();
    input.FeedTilt({0.25f, -2, 0});
    engine.RunFrame();
    // Half a unit counts as a full tilt, so 0.25 reads as 0.5, and -2 is held at -1.
    EXPECT_FLOAT_EQ(comic::CurrentTilt().horizontal, 0.5f);
    EXPECT_FLOAT_EQ(comic::CurrentTilt().vertical, -1);
}

TEST(ComicScreen, TheResolutionScaleIsHalfTheRatioBlendedBetweenWidthAndHeight)
{
    EXPECT_FLOAT_EQ((comic::Screen{{{0, 0}, {1280, 720}}, {1280, 720}, 1}.ResolutionScale()), 0.5f);
    EXPECT_FLOAT_EQ((comic::Screen{{{0, 0}, {2560, 720}}, {1280, 720}, 0}.ResolutionScale()), 1);
    // Half the width ratio is 1 and half the height ratio 0.5, and the middle between them is
    // 0.75. The extra parentheses keep the macro from splitting its argument at the commas inside
    // the braces.
    EXPECT_FLOAT_EQ((comic::Screen{{{0, 0}, {2560, 720}}, {1280, 720}, 0.5f}.ResolutionScale()), 0.75f);
}

TEST(Spline, AWalkerKeepsItsSpeedAlongTheCurveAndStopsOrLoopsAtTheEnd)
{
    Engine engine;
    auto path = std::make_shared<SplinePath>(std::vector<Vec3>{{0, 0, 0}, {0, 0, 50}, {0, 0, 100}});
    EXPECT_NEAR(path->Length(), 100, 0.01f);
    // At takes a distance along the curve, not a share of it: 25 units in is z = 25 on this
    // straight path of 100.
    EXPECT_NEAR(path->At(25).position.z, 25, 0.05f);
    EXPECT_NEAR(path->At(25).forward.z, 1, 1e-4f);

    Object& car = Object::Create("car");
    auto& walker = car.Add<SplineWalker>();
    walker.path = path;
    walker.speed = 30;
    engine.RunSeconds(2);
    EXPECT_NEAR(car.Position().z, 60, 1);
    walker.speed = 60;
    // 60 + 2 × 60 would be 120, so the walker must stop at the path's end and report that it has
    // finished.
    engine.RunSeconds(2);
    EXPECT_TRUE(walker.Finished());
    EXPECT_NEAR(car.Position().z, 100, 0.01f);

    walker.loop = true;
    // The distance is set back by hand. From 90, another 30 pass the end at 100 and come out at
    // 20.
    walker.distance = 90;
    walker.speed = 30;
    engine.RunSeconds(1);
    EXPECT_NEAR(car.Position().z, 20, 1);
}

TEST(Spline, AClosedPathWrapsAndPassesThroughItsPoints)
{
    const SplinePath ring({{0, 0, 0}, {10, 0, 10}, {0, 0, 20}, {-10, 0, 10}}, true);
    EXPECT_NEAR(glm::length(ring.At(ring.Length() + 1).position - ring.At(1).position), 0, 1e-3f);
    // By the ring's symmetry, half its length leads to the point opposite the first, which is (0,
    // 0, 20).
    const Vec3 far = ring.At(ring.Length() / 2).position;
    EXPECT_NEAR(far.z, 20, 0.5f);
    EXPECT_THROW(SplinePath({{0, 0, 0}}), std::invalid_argument);
}

TEST_F(ComicTest, EffectsPlayOverTheCurrentCameraOnRealTimeAndFadeAway)
{
    effects::Flash(); // no camera: nothing to play over
    EXPECT_EQ(effects::CurrentLevels().flash, 0);
    auto& view = ui::Ui::Root().Add("View");
    effects::SetCurrentCamera(&view);
    // Game time stands still here, so an effect that ran on it would neither rise nor fade.
    Time::SetScale(0);
    effects::Flash();
    effects::Zoom();
    effects::SpeedLines();
    engine.RunSeconds(0.08f);
    EXPECT_GT(effects::CurrentLevels().flash, 0.5f);
    EXPECT_GT(view.scale.x, 1);
    EXPECT_GT(effects::CurrentLevels().speed, 0.5f);
    engine.RunSeconds(1.5f);
    EXPECT_EQ(effects::CurrentLevels().flash, 0);
    EXPECT_EQ(effects::CurrentLevels().speed, 0);
    // Exactly 1 again: the zoom must leave nothing behind on the view it borrowed.
    EXPECT_EQ(view.scale.x, 1);
    Time::SetScale(1);
    // The view belongs to this test's interface, so the effects must not keep a pointer to it.
    effects::SetCurrentCamera(nullptr);
}

} // namespace
} // namespace torvask
