/*
 * Pins down how a race is decided, rated, paid and summed up after a loss. The functions under
 * test take plain values and return plain values, so no engine is started. Most tests loop over a
 * table whose rows pair an input with the result expected at a limit.
 */
#include "race/flow/RaceRules.h"

#include "race/gameover/LoseFigures.h"

#include <gtest/gtest.h>

namespace torvask {
namespace {

using enum RaceType;

// Fields that a row leaves out take their struct's defaults, so a row names just the values that
// matter to it.
struct Case {
    RaceType rule;
    RaceProgress progress;
    DriftScores scores;
};

TEST(RaceRules, DecideEachTypeAtItsEdge)
{
    // Ties fall differently by type: 500 against a target of 500 wins a FreeStyle, 500 against a
    // rival's 500 loses a Touge. A Duel at exactly 900 of 900 stays open. The Outrun row at 9999
    // seconds sets no limit.
    const std::pair<Case, Verdict> cases[] = {
        {{Outrun, {.dist = 79, .posPlayer = 1}}, Verdict::Undecided},
        {{Outrun, {.dist = 80, .posPlayer = 1}}, Verdict::Win},
        {{Outrun, {.dist = 80, .posPlayer = 2}}, Verdict::Lose},
        // The rival that cannot be shaken off wins at the time limit, however far ahead the player is.
        {{Outrun, {.dist = 79, .posPlayer = 1, .stopwatch = 179.9f, .stopwatchLimit = 180}}, Verdict::Undecided},
        {{Outrun, {.dist = 79, .posPlayer = 1, .stopwatch = 180, .stopwatchLimit = 180}}, Verdict::Lose},
        {{Outrun, {.dist = 80, .posPlayer = 1, .stopwatch = 180, .stopwatchLimit = 180}}, Verdict::Win},
        {{Outrun, {.posPlayer = 1, .stopwatch = 9999}}, Verdict::Undecided},
        {{Duel, {.posPlayer = 1, .baseDistance = 900, .totalDistance = 900}}, Verdict::Undecided},
        {{Duel, {.posPlayer = 1, .baseDistance = 900, .totalDistance = 901}}, Verdict::Win},
        {{Duel, {.posPlayer = 2, .baseDistance = 900, .totalDistance = 901}, {.player = 9999}}, Verdict::Lose},
        {{Touge, {.posPlayer = 2, .totalDistance = 1}, {.player = 501, .rival = 500}}, Verdict::Win},
        {{Touge, {.posPlayer = 1, .totalDistance = 1}, {.player = 500, .rival = 500}}, Verdict::Lose},
        {{FreeStyle, {.timerEnd = 0.002f}, {.player = 900, .target = 500}}, Verdict::Undecided},
        {{FreeStyle, {.timerEnd = 0.001f}, {.player = 500, .target = 500}}, Verdict::Win},
        {{FreeStyle, {.timerEnd = 0.001f}, {.player = 499, .target = 500}}, Verdict::Lose},
        {{Endless, {.dist = 999, .totalDistance = 999}}, Verdict::Undecided},
    };
    for (const auto& entry : cases) {
        const Case& race = entry.first;
        // The subtraction gives the row's index, which works only because entry is a reference
        // into the array.
        EXPECT_EQ(Judge(race.rule, race.progress, race.scores), entry.second) << "case " << &entry - cases;
    }
}

TEST(RaceRules, RateEachTypeAtItsEdges)
{
    // Duel goes by the gap, Outrun by the time, the others here by the score's ratio: 1250 / 1000
    // = 1.25 earns two stars, 1500 / 1000 = 1.5 three. The boss row's gap of 100 would earn three
    // in a Duel, so its two stars come from the score.
    const std::pair<Case, int> cases[] = {
        {{Duel, {.dist = 100}}, 3},
        {{Duel, {.dist = 90}}, 2},
        {{Duel, {.dist = 89}}, 1},
        {{Outrun, {.stopwatch = 75}}, 3},
        {{Outrun, {.stopwatch = 130}}, 2},
        {{Outrun, {.stopwatch = 130.1f}}, 1},
        {{RuleOf(BossRace, RaceBossType::Touge), {.dist = 100}, {.player = 1250, .rival = 1000}}, 2},
        {{RuleOf(Downhill, {}), {}, {.player = 1500, .target = 1000}}, 3},
        {{FreeStyle, {}, {.player = 1249, .target = 1000}}, 1},
    };
    for (const auto& entry : cases) {
        const Case& race = entry.first;
        EXPECT_EQ(StarsFor(race.rule, race.progress, race.scores), entry.second) << "case " << &entry - cases;
    }
}

TEST(RaceRules, CreditRoundsHalvesToEvenAndDropsOtherFractions)
{
    // Half of 85 is 42.5 and goes down to 42, half of 87 is 43.5 and goes up to 44. Together they
    // rule out both truncation and rounding halves up.
    EXPECT_EQ(RaceCredit(85, 0, 0, 0), 42);
    EXPECT_EQ(RaceCredit(87, 0, 0, 0), 44);
    EXPECT_EQ(RaceCredit(0, 149, 2, 0), 202);
    EXPECT_EQ(RaceCredit(190, 0, 0, 10), 104);
}

TEST(LoseFigures, EachLostRaceShowsWhatDecidedItAgainstWhatItNeeded)
{
    // stopwatch differs from the raceSeconds of 83.5 below, so 1:23.500 shows which clock was
    // used. 42.7 must appear as 42M, cut and not rounded.
    const RaceProgress progress{.dist = 42.7f, .baseDistance = 2000, .totalDistance = 1234.5f, .stopwatch = 61.25f};
    const DriftScores scores{.player = 3100, .rival = 5200.4f, .target = 5000};
    using enum FigureKind;
    struct Case {
        RaceType rule;
        std::vector<std::pair<FigureKind, std::string>> shown; // the kind, and its value with what it needed
    };
    const Case cases[] = {
        {RaceType::FreeStyle, {{Score, "0003100 Target 0005000"}, {Time, "1:23.500 "}}},
        {RaceType::Touge, {{Score, "0003100 Rival 0005200"}, {Distance, "1234M Of 2000M"}, {Time, "1:23.500 "}}},
        {RaceType::Duel, {{Gap, "42M "}, {Distance, "1234M Of 2000M"}, {Time, "1:23.500 "}}},
        {RaceType::Outrun, {{Gap, "42M Gap 80M"}, {Time, "1:23.500 "}, {Score, "0003100 "}}},
    };
    // Indexed by the number behind FigureNeed, so the order must follow that enum.
    constexpr const char* needs[] = {"", "Target", "Rival", "Gap", "Of", "Limit"};
    for (const Case& race : cases) {
        const std::vector<LoseFigure> figures =
            FiguresOfLoss({.rule = race.rule, .progress = progress, .scores = scores, .raceSeconds = 83.5f});
        // Stops here on a mismatch, because the loop below uses one index for both lists.
        ASSERT_EQ(figures.size(), race.shown.size()) << static_cast<int>(race.rule);
        for (std::size_t i = 0; i < figures.size(); ++i) {
            const LoseFigure& figure = figures[i];
            // A figure without a need adds an empty string, so its expected text ends in a space.
            const std::string need = figure.need == FigureNeed::None
                                         ? ""
                                         : std::string(needs[static_cast<int>(figure.need)]) + " " + figure.needed;
            EXPECT_EQ(figure.kind, race.shown[i].first) << i;
            EXPECT_EQ(figure.value + " " + need, race.shown[i].second) << i;
        }
    }
    // An outrun with a time limit holds its clock against it.
    RaceProgress limited = progress;
    limited.stopwatchLimit = 90;
    const LoseFigure clock = FiguresOfLoss({.rule = RaceType::Outrun, .progress = limited}).at(1);
    EXPECT_EQ(clock.value + " " + clock.needed, "1:01.250 1:30.000");
}

} // namespace
} // namespace torvask
