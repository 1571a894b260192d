/*
 * Works out progress, verdict, stars and pay from the values passed in, with limits from the
 * constants and the balance data, and keeps no state of its own. Callers put the race type through
 * RuleOf first. Advance, Judge and StarsFor have no case for BossRace or Downhill: given one of
 * those, no clock would move, the race would stay undecided and the rating would be 1.
 */
#include "race/flow/RaceRules.h"

#include "data/Balance.h"
#include "data/HarluneConstantVariable.h"
#include "engine/math/Math.h"

namespace torvask {
namespace {

namespace Limits = HarluneConstantVariable;

Verdict Decide(bool over, bool won)
{
    return !over ? Verdict::Undecided : won ? Verdict::Win : Verdict::Lose;
}

int Rate(bool three, bool two)
{
    return three ? 3 : two ? 2 : 1;
}

} // namespace

RaceType RuleOf(RaceType type, RaceBossType boss)
{
    if (type == RaceType::BossRace)
        return boss == RaceBossType::Duel ? RaceType::Duel : RaceType::Touge;
    return type == RaceType::Downhill ? RaceType::FreeStyle : type;
}

// Takes the race type itself, not its rule, which is why Downhill stands beside FreeStyle. A type
// not listed counts as having a rival, BossRace among them.
bool HasRival(RaceType type)
{
    return type != RaceType::FreeStyle && type != RaceType::Endless && type != RaceType::Tutorial &&
           type != RaceType::Downhill;
}

float BattleLength(float kilometres)
{
    const float metres = kilometres * 1000;
    // 1.5 km gives 1500. A length of 0, a negative one or one below a metre gives 1250.
    return metres < 1 ? 1250 : metres;
}

void Advance(RaceProgress& progress, RaceType rule, float seconds, float accel)
{
    switch (rule) {
    case RaceType::Outrun:
    case RaceType::Endless: progress.stopwatch += seconds; break;
    case RaceType::Duel:
    // At an accel of 100 this is 97.5 metres a second, or 1.95 in a frame of 0.02 seconds.
    case RaceType::Touge: progress.totalDistance += seconds * (accel * 3.25f * 0.3f); break;
    case RaceType::FreeStyle: progress.timerEnd -= seconds; break;
    default: break;
    }
}

Verdict Judge(RaceType rule, const RaceProgress& progress, const DriftScores& scores)
{
    const bool ahead = progress.posPlayer == 1;
    // Strictly more, so that a progress still at its defaults, 0 of 0, does not count as finished.
    const bool battleOver = progress.totalDistance > progress.baseDistance;
    switch (rule) {
    case RaceType::Outrun:
        // Tested before the time limit, so a gap reached in the same frame as the limit still
        // decides the race. The gap has no sign: a rival that far in front means a loss.
        if (progress.dist >= Limits::distanceOutrun)
            return ahead ? Verdict::Win : Verdict::Lose;
        return Decide(progress.stopwatchLimit > 0 && progress.stopwatch >= progress.stopwatchLimit, false);
    case RaceType::Duel: return Decide(battleOver, ahead);
    // A draw with the rival loses, whereas in a free run below, reaching the target exactly wins.
    case RaceType::Touge: return Decide(battleOver, static_cast<float>(scores.player) > scores.rival);
    case RaceType::FreeStyle: return Decide(progress.timerEnd <= 0.001f, scores.player >= scores.target);
    default: return Verdict::Undecided;
    }
}

int StarsFor(RaceType rule, const RaceProgress& progress, const DriftScores& scores)
{
    // With a score of 1000 and a factor of 1.5 the player needs 1500 points, and exactly 1500 is
    // enough.
    const auto beats = [&](float score, float times) { return score * times <= static_cast<float>(scores.player); };
    const auto target = static_cast<float>(scores.target);
    const StarLimits& stars = GameBalance().stars;
    switch (rule) {
    case RaceType::Duel: return Rate(progress.dist >= stars.distDuelStars3, progress.dist >= stars.distDuelStars2);
    case RaceType::Outrun:
        // Here less is better: the limits are the longest times that still earn the stars.
        return Rate(progress.stopwatch <= stars.outrunStars3, progress.stopwatch <= stars.outrunStars2);
    case RaceType::Touge:
        return Rate(beats(scores.rival, stars.scoreTougeStars3), beats(scores.rival, stars.scoreTougeStars2));
    case RaceType::FreeStyle:
        return Rate(beats(target, stars.scoreFreestyleStars3), beats(target, stars.scoreFreestyleStars2));
    default: return 1;
    }
}

double RoundToTenth(double value)
{
    // 0.25 becomes 2.5, then 2, and gives 0.2, while 0.75 becomes 7.5, then 8, and gives 0.8.
    return std::nearbyint(value * 10) / 10;
}

int RaceCredit(double distance, int driftPoints, int nearMisses, int bonusPercent)
{
    const CreditRule& rule = GameBalance().credit;
    const std::int64_t base = RoundToInt(static_cast<float>(distance) * rule.perMetre);
    // In 64 bits, so that neither the sum nor the product with the percentage overflows an int on
    // the way. The divisions drop the remainder: a credit of 150 with a bonus of 25 percent adds
    // 37 and pays 187.
    const std::int64_t credit =
        base + std::int64_t{driftPoints} / rule.driftPointsPerCredit + std::int64_t{nearMisses} * rule.perNearMiss;
    return static_cast<int>(credit + credit * bonusPercent / 100);
}

} // namespace torvask
