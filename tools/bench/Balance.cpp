#include "bench/Balance.h"

#include "bot/CareerPlayer.h"
#include "bot/Steps.h"

#include <fmt/core.h>
#include <future>

namespace torvask {
namespace {

constexpr std::size_t mostRaces = 400;

struct Career {
    std::vector<RaceAttempt> attempts;
    bool finished = false;
};

Career PlayCareer(int seed, bool verbose)
{
    GameClient game({.seed = seed});
    StoreReturningPlayer(game);
    GoToMainMenu(game);
    game.Tap("StageSelectMenu");
    ReturnToMap(game);

    CareerPlayer player(game, {.driving = DrivingOptions::Human()});
    bool racesLeft = true;
    while (player.Attempts().size() < mostRaces && (racesLeft = player.PlayNextRace())) {
        const RaceAttempt& last = player.Attempts().back();
        if (verbose)
            fmt::print("seed {}: {} {} {} {} {} in {:.0f} s\n", seed, last.district, last.point, last.type,
                       last.difficulty, last.won ? "won" : "LOST", last.seconds);
    }
    return {player.Attempts(), !racesLeft};
}

/// Rows and columns come in the order that the races first name them.
void PrintWinRates(const std::vector<RaceAttempt>& attempts, std::string RaceAttempt::*row,
                   std::string RaceAttempt::*column)
{
    const auto valuesOf = [&](std::string RaceAttempt::*field) {
        std::vector<std::string> values;
        for (const RaceAttempt& attempt : attempts)
            if (!(attempt.*field).empty() && std::ranges::count(values, attempt.*field) == 0)
                values.push_back(attempt.*field);
        values.emplace_back("all");
        return values;
    };
    const auto rate = [&](const std::string& rowName, const std::string& columnName) {
        int raced = 0, won = 0;
        for (const RaceAttempt& attempt : attempts) {
            if ((rowName == "all" || attempt.*row == rowName) &&
                (columnName == "all" || attempt.*column == columnName)) {
                ++raced;
                won += attempt.won;
            }
        }
        return raced == 0 ? "-" : fmt::format("{}% of {}", 100 * won / raced, raced);
    };

    fmt::print("\n{:<12}", "");
    for (const std::string& columnName : valuesOf(column))
        fmt::print("{:>12}", columnName);
    for (const std::string& rowName : valuesOf(row)) {
        fmt::print("\n{:<12}", rowName);
        for (const std::string& columnName : valuesOf(column))
            fmt::print("{:>12}", rate(rowName, columnName));
    }
    fmt::print("\n");
}

} // namespace

bool PrintCareers(const BalanceOptions& options)
{
    std::vector<std::future<Career>> careers;
    for (int seed = 1; seed <= options.careers; ++seed)
        careers.push_back(std::async(std::launch::async, PlayCareer, seed, options.verbose));

    std::vector<RaceAttempt> attempts;
    bool allFinished = true;
    for (std::future<Career>& played : careers) {
        const Career career = played.get();
        fmt::print("A career was {} after {} races\n", career.finished ? "finished" : "GIVEN UP",
                   career.attempts.size());
        attempts.insert(attempts.end(), career.attempts.begin(), career.attempts.end());
        allFinished &= career.finished;
    }
    PrintWinRates(attempts, &RaceAttempt::district, &RaceAttempt::type);
    PrintWinRates(attempts, &RaceAttempt::difficulty, &RaceAttempt::type);
    return allFinished;
}

} // namespace torvask
