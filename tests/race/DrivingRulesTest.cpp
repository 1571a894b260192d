/*
 * Checks the steering, drift, rival score and skill rules by calling them directly, with no race
 * scene. The steering and bend cases pass in plain numbers and compare what comes back. The rival
 * and skill cases keep one object through several calls, so there the order of the steps is part
 * of what is tested.
 */
#include "race/driving/DrivingRules.h"

#include "data/User.h"
#include "race/rival/RivalRules.h"
#include "race/scoring/SkillGameplayManager.h"

#include <gtest/gtest.h>

namespace torvask {
namespace {

using enum ControllerDriftState;

TEST(SteeringRules, ATouchEntersDriftPastASixthAndLeavesItInsideAnEighth)
{
    const std::pair<float, ControllerDriftState> path[] = {
        {100, Grip}, {213, Grip}, {214, Drift}, {160, Drift}, {159, Transition}, {-213, Transition}, {-214, Drift},
    };
    ControllerDriftState state = Grip;
    bool drifted = false;
    for (const auto& [touchPos, expected] : path) {
        // Once one touch has been in drift range, drifted stays true to the end of the loop. On a
        // width of 1280 a sixth is 213.3, so 213 still grips and 214 drifts; an eighth is 160,
        // which still drifts, while 159 does not.
        drifted = drifted || InDriftRange(touchPos, 1280);
        state = NextTouchState(state, drifted, touchPos, 1280);
        EXPECT_EQ(state, expected) << touchPos;
    }
    // Lifted.
    EXPECT_EQ(NextTouchState(Drift, false, 0, 1280), Transition);
    EXPECT_EQ(NextTouchState(Transition, false, 0, 1280), Grip);
}

TEST(SteeringRules, OnlyALongStraightStrokeIsASwipe)
{
    EXPECT_EQ(ClassifySwipe(0, 49), Swipe::None);
    EXPECT_EQ(ClassifySwipe(0, 50), Swipe::Up);
    EXPECT_EQ(ClassifySwipe(20, -80), Swipe::Down);
    EXPECT_EQ(ClassifySwipe(-80, 20), Swipe::Left);
    EXPECT_EQ(ClassifySwipe(80, 80), Swipe::None);
}

TEST(DrivingRules, TheTotalBrakesBonusHelpsTheSteeringOnEitherSide)
{
    SidewaysInputs in{.steering = -0.1f, .force = 0.05f, .speed = 10, .step = 0.02f};
    const float plain = SidewaysTarget(in);
    // The bonus adds 3 in the direction steered: -0.6 becomes -3.6, and steering 0.1 mirrors it to
    // 3.6.
    in.bonusSteering = 2;
    const float left = SidewaysTarget(in);
    in.steering = 0.1f;
    EXPECT_FLOAT_EQ(plain, -0.6f);
    EXPECT_FLOAT_EQ(left, -3.6f);
    EXPECT_FLOAT_EQ(SidewaysTarget(in), 3.6f);
}

TEST(DrivingRules, ADriftCounterSteersOnlyAgainstTheBendsPush)
{
    EXPECT_TRUE(CounterSteers(Drift, 0.3f, -2));
    EXPECT_TRUE(CounterSteers(Drift, -0.3f, 2));
    EXPECT_TRUE(CounterSteers(Transition, 0, 0));
    EXPECT_FALSE(CounterSteers(Drift, 0.3f, 2));
    EXPECT_FALSE(CounterSteers(Drift, 0.1f, -2));
    EXPECT_FALSE(CounterSteers(Grip, 0.3f, -2));
}

TEST(RivalRules, TheRivalClimbsTheLadderAndReachesItsTopOnlyLateOnNitro)
{
    RivalScore rival;
    // driftScore accumulates, so the difference is what this one call earned.
    const auto nextScore = [&rival](float seconds, bool nitro) {
        const int before = rival.driftScore;
        rival.Drift(DriftLadder::Default(), nitro, seconds);
        return rival.driftScore - before;
    };
    EXPECT_EQ(nextScore(3, true), 2);
    EXPECT_EQ(nextScore(1, true), 4);
    EXPECT_EQ(nextScore(2, false), 6);
    EXPECT_EQ(nextScore(2, false), 8);
    EXPECT_EQ(nextScore(1, true), 12);
    // Two seconds of cruising keep the rung, and the one-second drift after them does not clear
    // that time: 2 + 1.5 then sends the rival back to 2 points.
    rival.Cruise(2);
    EXPECT_EQ(nextScore(1, false), 8);
    rival.Cruise(1.5f); // the straights add up
    EXPECT_EQ(nextScore(1, false), 2);
}

TEST(Skills, EachRaceAppliesTheOwnedSkillsOnce)
{
    User user;
    SkillGameplayManager skill(user);
    for (const char* owned :
         {"skill_street_racer", "skill_headliners", "skill_extra_tank", "skill_lucky_charm", "skill_inertia_drifter"})
        user.unlockSkillSlot(owned);

    // The second pass runs on the same object: bonuses added on top of the first pass would give
    // 50 credit instead of 25.
    for (int race = 0; race < 2; ++race) {
        skill.ApplyCarSkills();
        skill.SkillLuckyCharm();
        skill.InitializeSkillMultiplier(RaceType::Outrun);
        EXPECT_EQ(skill.creditMultiplier, 25);
        EXPECT_EQ(skill.expMultiplier, 15);
        EXPECT_EQ(skill.bonusLootChance, 10);
        EXPECT_FLOAT_EQ(WithPercent(3, skill.bonusNitroDuration), 3.3f);
        EXPECT_EQ(skill.ladder.NitroMultiplier(), 10);
    }

    user.unlockSkillSlot("skill_drifter_pro");
    skill.InitializeSkillMultiplier(RaceType::Duel);
    EXPECT_EQ(skill.creditMultiplier, 15);
    EXPECT_EQ(skill.ladder.NitroMultiplier(), 8);
}

} // namespace
} // namespace torvask
