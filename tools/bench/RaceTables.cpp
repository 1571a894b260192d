/*
 * Turns a list of race attempts into text tables with race types across and districts or
 * difficulties down. PrintTable takes its row and column names from the attempts themselves,
 * filters the attempts for each cell, and hands them to a cell function that makes the text. A new
 * table needs only a field to group by and such a function.
 */
#include "bench/RaceTables.h"

#include <algorithm>
#include <fmt/core.h>

namespace torvask {
namespace {

using Attempts = std::vector<RaceAttempt>;
using Field = std::string RaceAttempt::*;

// Both a label and a wildcard: ValuesOf puts it last, and Those reads it as no filter, which gives
// the total row and column.
const std::string all = "all";

/// In the order that the races first name them.
std::vector<std::string> ValuesOf(std::span<const RaceAttempt> attempts, Field field)
{
    // An empty value gets no row or column of its own, but its attempt still counts in the totals.
    std::vector<std::string> values;
    for (const RaceAttempt& attempt : attempts)
        if (!(attempt.*field).empty() && std::ranges::count(values, attempt.*field) == 0)
            values.push_back(attempt.*field);
    values.push_back(all);
    return values;
}

// Filters a copy, so calls can be nested, first by row and then by type, without touching the
// caller's attempts.
Attempts Those(std::span<const RaceAttempt> attempts, Field field, const std::string& value)
{
    Attempts chosen(attempts.begin(), attempts.end());
    std::erase_if(chosen, [&](const RaceAttempt& attempt) { return value != all && attempt.*field != value; });
    return chosen;
}

// Whole-number division rounds down: 2 wins in 3 races give "66% of 3". The empty case is tested
// first, so there is no division by zero.
std::string WinRate(Attempts raced)
{
    const auto won = std::ranges::count(raced, true, &RaceAttempt::won);
    return raced.empty() ? "-" : fmt::format("{}% of {}", 100 * won / std::ssize(raced), raced.size());
}

// Losses are dropped before sorting. With an even number of wins the upper middle one is taken:
// 60, 70, 80 and 90 seconds give 80.
std::string MedianWin(Attempts raced)
{
    std::erase_if(raced, [](const RaceAttempt& attempt) { return !attempt.won; });
    std::ranges::sort(raced, {}, &RaceAttempt::seconds);
    return raced.empty() ? "-" : fmt::format("{:.0f} s", raced[raced.size() / 2].seconds);
}

// Counts exact numbers of stars, not at least that many: attempts with 1, 3 and 3 stars give
// "1/0/2".
std::string Stars(Attempts raced)
{
    const auto with = [&](int stars) { return std::ranges::count(raced, stars, &RaceAttempt::stars); };
    return fmt::format("{}/{}/{}", with(1), with(2), with(3));
}

// The row names and type names both end in the total, so the bottom right cell covers every
// attempt.
void PrintTable(const char* title, std::span<const RaceAttempt> attempts, Field row, std::string (*cell)(Attempts))
{
    const std::vector<std::string> types = ValuesOf(attempts, &RaceAttempt::type);
    fmt::print("\n{:<12}", title);
    for (const std::string& type : types)
        fmt::print("{:>12}", type);
    for (const std::string& name : ValuesOf(attempts, row)) {
        fmt::print("\n{:<12}", name);
        for (const std::string& type : types)
            fmt::print("{:>12}", cell(Those(Those(attempts, row, name), &RaceAttempt::type, type)));
    }
    fmt::print("\n");
}

} // namespace

// The order of the tests decides the word: a win hides the other flags, and a crash comes before
// giving up. The lead is printed with its sign, plus or minus.
std::string Describe(const RaceAttempt& attempt)
{
    const std::string result = attempt.won       ? fmt::format("won {}*", attempt.stars)
                               : attempt.crashed ? "CRASH"
                               : attempt.gaveUp  ? "GAVE UP"
                                                 : "LOST";
    return fmt::format("{:<10} {:<16} {:<9} {:<6} {:<6} {:>4.0f} s {:>7} points {:>+5.0f} m", attempt.district,
                       attempt.point, attempt.type, attempt.difficulty, result, attempt.seconds, attempt.score,
                       attempt.lead);
}

void PrintByDistrict(std::span<const RaceAttempt> attempts)
{
    PrintTable("Won", attempts, &RaceAttempt::district, WinRate);
}

void PrintByDifficulty(std::span<const RaceAttempt> attempts)
{
    PrintTable("Won", attempts, &RaceAttempt::difficulty, WinRate);
    PrintTable("Median win", attempts, &RaceAttempt::difficulty, MedianWin);
    PrintTable("1/2/3 stars", attempts, &RaceAttempt::difficulty, Stars);
}

} // namespace torvask
