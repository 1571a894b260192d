/*
 * Checks tweens by running an engine for set times and reading the fields and the position they
 * drive. The fixture owns the engine, the target object and one float; most tests tween that float
 * from 0 on a linear ease, so an expected value is simply the share of the time that has passed.
 */
#include "engine/tween/Tween.h"
#include "engine/scene/Object.h"

#include <gtest/gtest.h>

namespace torvask {
namespace {

struct TweenTest : testing::Test {
    Engine engine;
    // Must come after the engine, as members are initialised in the order they are declared.
    Object& target = Object::Create("target");
    float value = 0;

    Tween Linear(float to, float seconds) { return Tweens::Field(target, value, to, seconds).SetEase(Ease::Linear); }
};

TEST_F(TweenTest, TheNewestOfTwoWinsAndTheOlderCarriesOnAfterIt)
{
    Linear(100, 2);
    Linear(-10, 1);
    engine.RunSeconds(1);
    EXPECT_EQ(value, -10);
    engine.RunSeconds(0.5f);
    // The older tween ran on unseen beneath the newer: 1.5 s of its 2 s give 75.
    EXPECT_NEAR(value, 75, 1e-3);
}

TEST_F(TweenTest, OnlyRealTimeRunsAtScaleZero)
{
    float real = 0;
    Time::SetScale(0);
    Linear(1, 0.5f);
    Tweens::Field(target, real, 1, 0.5f).SetRealTime();
    engine.RunSeconds(1);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(real, 1);
}

TEST_F(TweenTest, EndsWithoutCompletingWhenKilledOrItsTargetGoes)
{
    int completions = 0;
    // Each tween adds its own power of ten, so the sum tells which of them completed. Only the
    // second does: the first is killed by its id, and the third has a second left when its target
    // is destroyed.
    Linear(1, 1).SetId("Smoke").OnComplete([&] { completions += 1; });
    Linear(1, 1).OnComplete([&] { completions += 10; });
    const Tween orphan = Linear(1, 3).OnComplete([&] { completions += 100; });
    Tweens::Kill("Smoke");
    engine.RunSeconds(2);
    target.Destroy();
    engine.RunSeconds(2);
    EXPECT_EQ(completions, 10);
    EXPECT_FALSE(orphan.IsActive());
}

TEST_F(TweenTest, ASequencePlaysItsStepsFromWhereTheLastEndedInEveryLoop)
{
    int calls = 0;
    const Tween sequence = Tweens::Sequence(target).Append(Linear(10, 1)).AppendInterval(1).Append(Linear(20, 1));
    sequence.AppendCallback([&] { ++calls; }).SetLoops(2);
    // The values at 0.5 s to 2.5 s: up to 10, held there for the interval, then from 10 towards
    // 20.
    for (const float expected : {5, 10, 10, 10, 15}) {
        engine.RunSeconds(0.5f);
        EXPECT_NEAR(value, expected, 1e-3);
    }
    engine.RunSeconds(1);
    // Now 3.5 s in, half a second into the second loop, which starts from 0 again and not from 20.
    EXPECT_NEAR(value, 5, 1e-3);
    engine.RunSeconds(5);
    EXPECT_EQ(value, 20);
    EXPECT_EQ(calls, 2);
}

TEST_F(TweenTest, AYoyoAndAShakeEndWhereTheyBegan)
{
    target.SetLocalPosition({1, 2, 3});
    Tweens::ShakePosition(target, 1, {1, 1, 0});
    Linear(8, 0.5f).SetLoops(2, LoopType::Yoyo);
    engine.RunSeconds(0.75f);
    // The way out takes 0.5 s, so 0.75 s is halfway back from 8.
    EXPECT_NEAR(value, 4, 1e-3);
    EXPECT_NE(target.LocalPosition(), Vec3(1, 2, 3));
    engine.RunSeconds(1);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(target.LocalPosition(), Vec3(1, 2, 3));
}

TEST(Ease, EveryCurveRunsFromZeroToOneWithoutAJump)
{
    // Walks the enum by number, so the curves must be numbered without gaps and InFlash must stay
    // the last. A curve placed after it would not be tried.
    for (int ease = 0; ease <= static_cast<int>(Ease::InFlash); ++ease)
        for (int i = 0; i < 10000; ++i) // fine steps, as a spring is steep but never jumps
            ASSERT_NEAR(Evaluate(Ease(ease), i / 10000.0f), Evaluate(Ease(ease), (i + 1) / 10000.0f), 0.01) << ease;
}

} // namespace
} // namespace torvask
