/*
 * Checks the helpers for prices, rounding, angles, time texts and timers against worked values;
 * only the animated text and the counter need a running engine.
 */
#include "data/HarluneUtil.h"

#include "data/CarParts.h"
#include "data/TimeCounter.h"
#include "data/TimeSpan.h"
#include "engine/core/Engine.h"
#include "engine/scene/Object.h"

#include <gmock/gmock.h>

namespace torvask {
namespace {

using namespace HarluneUtil;

TEST(HarluneUtil, PricesAreCutOnlyWithThePassAndToAMultipleOfFive)
{
    CarParts part;
    part.creditCost = 1234;
    EXPECT_EQ(part.Price({.vipPass = false, .discountCut = 10}), 1234);
    // The pass takes 10 percent: 1110.6 becomes 1110. A further cut of 10 is added to it, so 20
    // percent gives 987.2 and then 985.
    EXPECT_EQ(part.Price({.vipPass = true}), 1110);
    EXPECT_EQ(part.Price({.vipPass = true, .discountCut = 10}), 985);
    part.unlockType = UnlockType::Key;
    EXPECT_EQ(part.Price({}), 0);
}

TEST(HarluneUtil, NumbersAndAngles)
{
    // Halves go to the even number: 2.5 becomes 2 and 3.5 becomes 4.
    EXPECT_EQ(NerfMultiplier(5, 0.5f), 2);
    EXPECT_EQ(NerfMultiplier(7, 0.5f), 4);
    EXPECT_EQ(OveralIndex(22, 3, 0.3f), 127);
    // The turn takes the short way through 360, and the result is not wrapped to 0.
    EXPECT_EQ(AngleLerp({0, 350, 0}, {0, 10, 0}, 0.5f), Vec3(0, 360, 0));
    EXPECT_EQ(ClampAngle(725, 0, 400), 365);
    EXPECT_EQ(ToLayer(256), 8);
    EXPECT_EQ(ToLayer(0), 31);
}

TEST(HarluneUtil, TimeTexts)
{
    EXPECT_EQ(TimeFormatter(83.456f, false), "01:23.45");
    EXPECT_EQ(TimeFormatter(3659.9f, false), "1:00:59");
    EXPECT_EQ(TimeFormatter(5, true), "0:00:05");
    EXPECT_EQ(ConvertTime(90'000), "25:00:00");
    EXPECT_EQ(ConvertTime2(3725), "2 Min 5 Secs");
}

TEST(HarluneUtil, AWindowCountsDownFromItsStampInEitherDirection)
{
    constexpr std::int64_t now = 639'028'656'000'000'000;
    // Eight hours are 480 minutes, so 479 minutes ago leaves 60 seconds. A stamp one minute ahead
    // counts like one a minute old: 479 minutes, or 28740 seconds.
    for (const auto& [minutesAgo, left] : {std::pair{479, 60}, {481, -60}, {-1, 28'740}}) {
        EXPECT_NEAR(TimeDataInternet(now - minutesAgo * TimeSpan::ticksPerMinute, 8, now), left, 0.01);
    }
}

TEST(HarluneUtil, AnimatedTextNeverCutsACharacterInTwo)
{
    Engine engine;
    std::string shown;
    AnimateText(Object::Create("Label"), "abcd", "東京湾岸", [&shown](std::string_view text) { shown = text; });
    engine.RunSeconds(0.25f);
    EXPECT_EQ(shown, "東京cd");
    engine.RunSeconds(0.3f);
    EXPECT_EQ(shown, "東京湾岸");
}

TEST(TimeCounter, ALateCheckDoesNotCatchUp)
{
    Engine engine;
    TimeCounter counter(2);
    // The second check comes at 2.5 seconds, and the next period starts there, ending at 4.5. The
    // check at 4.4 must therefore still fail.
    for (const auto& [wait, expired] : {std::pair{1.9f, false}, {0.6f, true}, {1.9f, false}, {0.2f, true}}) {
        engine.RunSeconds(wait);
        EXPECT_EQ(counter.ExpireReset(), expired);
    }
}

} // namespace
} // namespace torvask
