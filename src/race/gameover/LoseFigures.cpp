/*
 * Turns the facts of a lost race into captioned figures with their values already formatted as
 * text. FiguresOfLoss builds the time, score and distance figures first, then picks and orders
 * them by the race's rule. Negative inputs are raised to zero before formatting, so no figure
 * shows a minus sign.
 */
#include "race/gameover/LoseFigures.h"

#include "data/HarluneConstantVariable.h"

#include <cmath>
#include <fmt/format.h>

namespace torvask {
namespace {

std::string Metres(float metres)
{
    // The cast drops the fraction, so 12.9 gives "12M".
    return fmt::format("{}M", static_cast<int>(std::max(metres, 0.0f)));
}

std::string Points(double points)
{
    return fmt::format("{:07}", static_cast<long long>(std::max(points, 0.0)));
}

} // namespace

std::string StopwatchText(float seconds)
{
    seconds = std::max(seconds, 0.0f);
    const auto whole = static_cast<int>(seconds);
    // For 83.5 seconds, whole is 83, which gives 1 minute and 23 seconds, and the remainder 0.5
    // gives 500: "1:23.500". Minutes are not wrapped into hours.
    return fmt::format("{}:{:02}.{:03}", whole / 60, whole % 60, static_cast<int>(std::fmod(seconds, 1.0f) * 1000));
}

std::vector<LoseFigure> FiguresOfLoss(const LoseFacts& facts)
{
    const RaceProgress& race = facts.progress;
    const DriftScores& scores = facts.scores;
    const LoseFigure time{FigureKind::Time, StopwatchText(facts.raceSeconds)};
    const LoseFigure score{FigureKind::Score, Points(scores.player)};
    const LoseFigure raced{FigureKind::Distance, Metres(race.totalDistance), FigureNeed::Length,
                           Metres(race.baseDistance)};
    switch (facts.rule) {
    case RaceType::FreeStyle:
        return {{FigureKind::Score, Points(scores.player), FigureNeed::Target, Points(scores.target)}, time};
    case RaceType::Touge:
        return {{FigureKind::Score, Points(scores.player), FigureNeed::Rival, Points(scores.rival)}, raced, time};
    case RaceType::Duel:
    case RaceType::HotPursuit: return {{FigureKind::Gap, Metres(race.dist)}, raced, time};
    // The time is held against a limit only when stopwatchLimit is above zero; otherwise the plain
    // race time takes its place.
    case RaceType::Outrun:
        return {{FigureKind::Gap, Metres(race.dist), FigureNeed::Gap, Metres(HarluneConstantVariable::distanceOutrun)},
                race.stopwatchLimit > 0 ? LoseFigure{FigureKind::Time, StopwatchText(race.stopwatch), FigureNeed::Limit,
                                                     StopwatchText(race.stopwatchLimit)}
                                        : time,
                score};
    default: return {score, time};
    }
}

} // namespace torvask
