/*
 * Measures how often the bot wins, over whole careers and over single races, and prints the
 * tables. Each career or race is a job with its own game and seed; RunJobs spreads the jobs over
 * worker threads and hands the results back in job order, so the tables do not depend on which
 * game ends first. A career is followed race by race through the stored record, which supplies
 * stars and belongings for the report. Single races start from the record in the options instead.
 */
#include "bench/Balance.h"

#include "bench/RaceTables.h"
#include "bot/CareerPlayer.h"
#include "bot/Steps.h"

#include <atomic>
#include <fmt/core.h>
#include <future>
#include <utility>

namespace torvask {
namespace {

// Ends a career that would go on losing. One stopped here stays unfinished, and so makes
// PrintCareers return false.
constexpr std::size_t mostRaces = 400;

/// Returns job(0) to job(count - 1), in that order.
template <typename Job>
auto RunJobs(int count, int gamesAtOnce, Job job)
{
    // Sized beforehand, so each worker writes to its own slot and needs no lock.
    std::vector<decltype(job(0))> results(static_cast<std::size_t>(count));
    std::atomic<int> next = 0;
    // Declared last, so destroyed first: should an exception leave this function, the futures wait
    // for workers that still use `results` and `next`.
    std::vector<std::future<void>> workers;
    for (int worker = 0; worker < gamesAtOnce; ++worker)
        workers.push_back(std::async(std::launch::async, [&] {
            // The atomic step gives each index to one worker only, and a worker that is done early
            // takes the next job.
            for (int index = next++; index < count; index = next++)
                results[static_cast<std::size_t>(index)] = job(index);
        }));
    // `get` also rethrows what a job threw, so a failed game ends the whole run.
    for (std::future<void>& worker : workers)
        worker.get();
    return results;
}

void Report(const BalanceOptions& options, int seed, const std::string& line)
{
    if (!options.verbose)
        return;
    fmt::print("seed {}: {}\n", seed, line);
    std::fflush(stdout);
}

std::string Belongings(const Json& record)
{
    const Json& car = record["cars"][record["carId"].get<std::string>()];
    // The level is stored from 0 and printed from 1.
    return fmt::format("{} {}/{}/{}, {} credit, {} blitz, level {}", record["carId"].get<std::string>(),
                       car.value("indexTopSpeed", 0), car.value("indexAccel", 0), car.value("indexHandling", 0),
                       record.value("credit", 0), record.value("blitz", 0), record.value("level", 0) + 1);
}

/// The stars that one race added to the record.
int NewStars(const Json& before, const Json& after)
{
    // A race that was missing from the earlier record counts as having had no stars.
    for (const auto& [id, race] : after["races"].items())
        if (race["star"] != before["races"].value(id, Json({{"star", 0}}))["star"])
            return race["star"];
    return 0;
}

struct Career {
    std::vector<RaceAttempt> attempts;
    bool finished = false;
    std::string belongings;
};

// The record is read for the tables only: the bot never sees it.
Career PlayCareer(int seed, const BalanceOptions& options)
{
    GameClient game({.seed = seed});
    StoreReturningPlayer(game);
    GoToMainMenu(game);
    game.Tap("StageSelectMenu");
    ReturnToMap(game);

    CareerPlayer player(game, {.player = options.player});
    Career career;
    Json record = game.Record();
    while (!career.finished && career.attempts.size() < mostRaces) {
        career.finished = !player.PlayNextRace();
        // Keeps the old record for the comparison while the new one takes its place.
        const Json before = std::exchange(record, game.StoredRecord());
        career.belongings = Belongings(record);
        // Only the attempts added since the last round; the ones already copied are skipped.
        for (RaceAttempt attempt : std::span(player.Attempts()).subspan(career.attempts.size())) {
            // Lost races and clashes bring no stars.
            attempt.stars = attempt.won && attempt.type != "Clash" ? NewStars(before, record) : 0;
            Report(options, seed, Describe(attempt) + "; then " + career.belongings);
            career.attempts.push_back(attempt);
        }
    }
    return career;
}

std::vector<RaceAttempt> ChosenRaces(const std::vector<std::string>& wanted)
{
    GameClient game;
    StoreReturningPlayer(game);
    GoToMainMenu(game);
    std::vector<RaceAttempt> races;
    // `reply` is held by the loop's own initialiser, so that `point` refers to something that
    // lives through every round.
    for (const Json reply = game.Ask("points"); const Json& point : reply["points"]) {
        // "district_shinjuku" becomes "shinjuku". Without an underscore, npos + 1 wraps to 0 and
        // the name stays whole.
        const std::string district = point["district"];
        const RaceAttempt race{.point = point["id"],
                               .district = district.substr(district.find('_') + 1),
                               .type = point["type"],
                               .difficulty = point["difficulty"]};
        // One text to search, so a wanted part may name a point, a difficulty or a type.
        const std::string text = race.point + " " + race.difficulty + " " + race.type;
        const auto matches = [&](const std::string& part) { return text.find(part) != std::string::npos; };
        if (wanted.empty() || std::ranges::any_of(wanted, matches))
            races.push_back(race);
    }
    return races;
}

RaceAttempt TryRace(RaceAttempt race, int seed, const BalanceOptions& options)
{
    GameClient game({.seed = seed});
    LaunchIntoRace(game, race.point, Json::parse(options.record));
    DriveAttempt(game, options.player, static_cast<unsigned>(seed), race);
    if (race.won) {
        game.Wait(1);
        game.Relaunch(); // quitting books the win, without the wait for the results
        race.stars = game.StoredRecord()["races"][race.point]["star"];
    }
    Report(options, seed, Describe(race));
    return race;
}

std::vector<RaceAttempt> TryRaces(const BalanceOptions& options)
{
    const std::vector<RaceAttempt> races = ChosenRaces(options.points);
    // With 3 seeds, index 4 is race 1 played with seed 5: a race's tries are neighbours, and no
    // two games share a seed.
    return RunJobs(static_cast<int>(races.size()) * options.seeds, options.jobs, [&](int index) {
        return TryRace(races[static_cast<std::size_t>(index / options.seeds)], index + 1, options);
    });
}

void PrintGivenUp(std::span<const RaceAttempt> attempts)
{
    if (const auto given = std::ranges::count(attempts, true, &RaceAttempt::gaveUp))
        fmt::print("{} of these races were left undecided after five minutes, and count as lost.\n", given);
}

} // namespace

bool PrintCareers(const BalanceOptions& options)
{
    std::vector<RaceAttempt> attempts;
    bool allFinished = true;
    const auto play = [&](int index) { return PlayCareer(options.firstSeed + index, options); };
    for (const Career& career : RunJobs(options.careers, options.jobs, play)) {
        fmt::print("A career was {} after {} races, with {}\n", career.finished ? "finished" : "GIVEN UP",
                   career.attempts.size(), career.belongings);
        attempts.insert(attempts.end(), career.attempts.begin(), career.attempts.end());
        allFinished &= career.finished;
    }
    PrintByDistrict(attempts);
    fmt::print("\nIn the cars that the career paid for:\n");
    PrintByDifficulty(attempts);
    PrintGivenUp(attempts);
    fmt::print("\nIn the stock starter:\n");
    // These races are for comparison and have no say in the return value.
    const std::vector<RaceAttempt> stock = TryRaces(options);
    PrintByDifficulty(stock);
    PrintGivenUp(stock);
    return allFinished;
}

void PrintRaces(const BalanceOptions& options)
{
    const std::vector<RaceAttempt> attempts = TryRaces(options);
    PrintByDistrict(attempts);
    PrintByDifficulty(attempts);
    PrintGivenUp(attempts);
}

} // namespace torvask
