// The car in each control scheme, by touch and by keyboard, with the scores that the rules give.
#include "bot/RaceDriver.h"
#include "bot/Steps.h"

#include <gtest/gtest.h>

namespace torvask {
namespace {

// A bot drives real races here, and the tests compare speed, yaw and score between two looks at
// the road. EachScheme repeats its tests for every pairing of control scheme and input, while the
// plain tests at the end launch games of their own. The traffic road is for the near miss alone,
// which needs other cars; the other road serves the tests that measure drift and braking.
constexpr const char* freeRun = "Point 1-1A";
constexpr const char* freeRunInTraffic = "Point 2-1B";

// The scheme's number picks the name, so the array must keep the order of the enum. A pair of Tap
// and true gives "TapByKeys".
std::string CaseName(const testing::TestParamInfo<std::tuple<Scheme, bool>>& test)
{
    const char* schemes[] = {"Touch", "Tilt", "Tap", "Gestures"};
    const auto [scheme, keyboard] = test.param;
    return std::string(schemes[static_cast<int>(scheme)]) + (keyboard ? "ByKeys" : "ByHand");
}

class EachScheme : public testing::TestWithParam<std::tuple<Scheme, bool>> {
protected:
    void Start(const char* point)
    {
        // The game is given the scheme that the driver was built with; if the two differed, the
        // bot's hands would work controls that the race does not use.
        LaunchIntoRace(game, point, {{"controllerType", static_cast<int>(driver.options.scheme)}});
        game.WaitUntil("the start", [this] { return IsRacing(game); });
    }

    void TearDown() override { EXPECT_EQ(game.Status().errors, 0) << game.Log(); }

    RoadView Road() { return RoadView::Look(game); }

    /// Drives until one step of drifting scores exactly that.
    void DriveUntilAStepScores(int points)
    {
        // The check itself moves the game on by one frame, so the difference is what that single
        // step scored.
        const auto scores = [&] {
            const int before = Road().score;
            game.WaitFrames(1);
            return Road().score - before == points;
        };
        driver.DriveUntil("a step worth " + std::to_string(points), scores, 30);
    }

    /// Drives until the score leaps by at least `bonus`.
    void DriveUntilBonus(int bonus)
    {
        int score = Road().score;
        const auto leaps = [&] {
            // The exchange stores the new score and hands back the last one, so each look is
            // compared with the look before it. With a bonus of 2000, a score that goes from 1200
            // to 3300 between looks passes with 2100.
            const int before = std::exchange(score, Road().score);
            return score - before >= bonus;
        };
        driver.DriveUntil("a bonus of " + std::to_string(bonus), leaps, 50);
    }

    /// Steers as hard as the scheme allows to one side.
    void Flick(int side, int frames)
    {
        // One steer covers three frames, which is 0.05 s at 60 frames a second. Flick(1, 30) thus
        // steers ten times over half a second.
        for (int frame = 0; frame < frames; frame += 3) {
            driver.GetHands().Steer({.steering = 0.6f * side, .side = side, .againstBend = true}, 0.05f);
            game.WaitFrames(3);
        }
    }

    // The driver is built on the game, so the game must be declared first. Nitro starts switched
    // off, so that a test decides when it may come in.
    GameClient game;
    RaceDriver driver{game,
                      {.scheme = std::get<0>(GetParam()), .keyboard = std::get<1>(GetParam()), .useNitro = false}};
};

TEST_P(EachScheme, HoldsADriftToTheTopOfTheLadderAndBoostsBeyondIt)
{
    Start(freeRun);
    // A step scores twice the multiplier, so the rungs are met in turn as steps of 2, 4, 6 and 8
    // points.
    for (const int multiplier : {1, 2, 3, 4})
        DriveUntilAStepScores(2 * multiplier);
    EXPECT_EQ(Road().multiplier, 4);

    driver.options.useNitro = true;
    driver.DriveUntil(
        "the nitro", [this] { return Road().multiplier == 6; }, 45);
    // The same rule holds beyond the ladder: 2 points at a multiplier of 6 make 12.
    DriveUntilAStepScores(12);
    driver.DriveUntil(
        "nitro speed", [this] { return Road().player.speed > 25; }, 2);
    // The end of the nitro must lead back to the top of the ladder and not to its foot.
    driver.DriveUntil(
        "the nitro's end", [this] { return Road().multiplier == 4; }, 6);
}

TEST_P(EachScheme, DriftsAtOnceAndFlicksToTheOtherSideForABonus)
{
    Start(freeRun);
    Flick(1, 30);
    EXPECT_GT(Road().player.yaw, 12);
    EXPECT_GT(Road().score, 0);
    // Longer than the first flick, because the car has to come out of a yaw above 12 before it can
    // pass -12 on the other side.
    Flick(-1, 54);
    EXPECT_LT(Road().player.yaw, -12);

    // The bonus wants the whole flick between two looks 0.3 s apart, so not every flick earns it.
    for (int flicks = 0, side = 1; flicks < 12 && Road().score < 1000; ++flicks, side = -side) {
        const int before = Road().score;
        Flick(side, 45);
        const int gained = Road().score - before;
        // A flick gives either drift points alone, below 300, or one bonus of 1000 with drift
        // points on top. A sum between the two, or a bonus paid twice, fails.
        EXPECT_TRUE(gained < 300 || (gained >= 1000 && gained < 1300)) << gained;
    }
    driver.DriveUntil(
        "the pop-up", [this] { return game.Shows("Inertia Drift"); }, 1);
}

TEST_P(EachScheme, ScoresANearMiss)
{
    Start(freeRunInTraffic);
    // A leap in the score does not say what earned it, so the drive goes on until the near-miss
    // text is on the screen as well.
    do {
        DriveUntilBonus(2000);
        driver.DriveFor(0.5f);
    } while (!game.Shows("Near Miss +1"));
}

TEST_P(EachScheme, BrakesWithTwoFingersUntilTheGaugeIsSpent)
{
    Start(freeRun);
    game.Wait(2.2); // the road is still straight
    const float before = Road().player.speed;
    driver.GetHands().HoldBrake(true);
    game.Wait(1);
    // The brake takes 9 a second while the engine adds 3, so one second costs 6: a speed of 20
    // would fall to 14.
    EXPECT_NEAR(Road().player.speed, before - (9 - 3), 0.6f) << "the brake against the engine";
    game.Wait(0.4);
    const float spentAt = Road().player.speed;
    game.Wait(0.5);
    // The brake is still held, yet half a second adds 1.5, which is the engine's 3 a second with
    // nothing against it.
    EXPECT_NEAR(Road().player.speed, spentAt + 1.5f, 0.3f);
}

// Four schemes by two kinds of input make eight runs of each test above.
INSTANTIATE_TEST_SUITE_P(Driving, EachScheme,
                         testing::Combine(testing::Values(Scheme::Touch, Scheme::Tilt, Scheme::Tap, Scheme::Gestures),
                                          testing::Bool()),
                         CaseName);

// Touch and Gestures brake with two fingers; the other schemes have a brake button.
TEST(Driving, TheBrakeButtonHalvesTheSpeedAndTheCarThenPicksUpAgain)
{
    for (const Scheme scheme : {Scheme::Tilt, Scheme::Tap}) {
        GameClient game;
        LaunchIntoRace(game, freeRun, {{"controllerType", static_cast<int>(scheme)}});
        game.WaitUntil("the start", [&] { return IsRacing(game); });
        RaceDriver driver(game, {.scheme = scheme, .useNitro = false});
        driver.DriveFor(8);
        const float before = driver.Road().player.speed;
        game.Tap("TotalBrake");
        driver.DriveFor(1.2f);
        // The drop is relative to the speed before the tap: 30 would become 15, and the car must
        // then pass 24 again.
        EXPECT_NEAR(driver.Road().player.speed, 0.5f * before, 0.5f);
        driver.DriveUntil(
            "the speed again", [&] { return driver.Road().player.speed > 0.8f * before; }, 8);
        EXPECT_EQ(game.Status().errors, 0) << game.Log();
    }
}

TEST(Driving, HalfAnHourOnTheRoadKeepsObjectsAndMemoryFlat)
{
    GameClient game;
    LaunchIntoDriftRun(game);
    RaceDriver driver(game, {.style = DrivingStyle::Grip});
    // The minutes add up over the calls, so the second figures are taken after thirty minutes in
    // all. The first ones, after ten, are the baseline.
    const auto statsAfter = [&](float minutes) {
        driver.DriveFor(minutes * 60);
        return game.Ask("stats", {{"frames", 6}, {"draw", false}});
    };
    const Json early = statsAfter(10);
    const Json late = statsAfter(20);

    ASSERT_TRUE(IsRacing(game));
    // Shows that the car really covered the road: 30000 in 1800 seconds is an average of almost 17
    // a second.
    EXPECT_GT(driver.Road().player.z, 30000);
    EXPECT_LE(late["objects"].get<double>(), early["objects"].get<double>() * 1.1);
#ifndef __SANITIZE_ADDRESS__ // which holds freed memory back in quarantine, so the resident size keeps climbing
    EXPECT_LE(late["rssMb"].get<double>(), early["rssMb"].get<double>() + 2);
#endif
    // Unlike the objects and the resident size, this figure has no slack.
    EXPECT_EQ(late["allocations"], 0);
    EXPECT_EQ(game.Status().errors, 0) << game.Log();
}

} // namespace
} // namespace torvask
