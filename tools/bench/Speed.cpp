/*
 * Takes the game through a tour of its screens and races and turns what each drawn frame reports
 * into printed numbers. Go walks the tour in one game process and hands each finished Sample, and
 * each loading time, to the callbacks of its Tour. PrintSpeed has those callbacks gather Figures,
 * repeats everything for the wanted runs and keeps the lowest value of each. It matches them by
 * position, so each run must yield the same figures in the same order. PrintProfile takes the same
 * tour once, with samples that time the parts of a frame instead.
 */
#include "bench/Speed.h"

#include "bot/RaceDriver.h"
#include "bot/Steps.h"

#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fmt/core.h>
#include <functional>
#include <limits>
#include <map>

namespace torvask {
namespace {

// A race is sampled for this many frames and a still screen for a third of them, 200; profiling
// takes 1200 of either.
constexpr int framesMeasured = 600;
constexpr double defaultFrameMs = 14, highestFrameMs = 28;

/// A race on each scene, with its rival, and traffic where the scene has any.
struct SceneRace {
    const char* scene;
    const char* point;
};
constexpr SceneRace sceneRaces[] = {
    {"expressway", "Point 1-2B"}, {"harbour", "Point 1-1C"}, {"pass", "Point 1-2A"}, {"descent", "Point 1-2C"}};

const Json highestSettings = {{"graphic", 2}, {"postFX", 2}, {"useBloom", true}, {"resolutionScale", 1.0}};

// Every target is a ceiling: a value above it is a miss, one equal to it is not.
struct Figure {
    std::string name;
    double value;
    double target; ///< NaN where the figure is only for reading
    const char* unit;
};
using Figures = std::vector<Figure>;
constexpr double noTarget = std::numeric_limits<double>::quiet_NaN();

// Takes the nearest rank, without interpolating: half of 5 samples is 2.5, rounded up to the third
// smallest, and half of 200 is the 100th. The share must be above 0, or the index would wrap below
// the first sample. The samples come by value, so sorting leaves the caller's order alone.
double Percentile(std::vector<double> samples, double share)
{
    if (samples.empty())
        return 0;
    std::ranges::sort(samples);
    return samples[static_cast<std::size_t>(std::ceil(share * static_cast<double>(samples.size()))) - 1];
}

/// The frames of one place, measured a few at a time so that the bot can steer in between.
class Sample {
public:
    bool profiled = false;

    void Measure(GameClient& game, int frames)
    {
        for (int frame = 0; frame < frames; ++frame) {
            const Json stats = game.Ask("stats", NextRequest());
            if (stats.contains("profileMs"))
                for (const auto& [label, measured] : stats["profileMs"].items()) {
                    // The time of a part is kept for each frame, its number of draws only from the
                    // latest.
                    profileMs[label].push_back(measured[0]);
                    profileCounts[label] = measured[1];
                }
            // While profiling, an answer without a profile belongs to the sweep that leaves parts
            // out. It is filed under the part that NextRequest has just chosen and kept out of
            // frameMs, whose size tells NextRequest how many waiting frames there have been.
            if (profiled && !stats.contains("profileMs")) {
                skippedMs[skipped].push_back(stats["frameMs"]["max"]);
                continue;
            }
            frameMs.push_back(stats["frameMs"]["max"]);
            cpuMs.push_back(stats["cpuMs"]["max"]);
            logicMs.push_back(stats["logicMs"]["max"]);
            allocations.push_back(stats["allocations"].get<double>() + stats["drawAllocations"].get<double>());
            driverAllocations.push_back(stats["driverAllocations"]);
            drawCalls = std::max<double>(drawCalls, stats["drawCalls"]);
            triangles = std::max<double>(triangles, stats["triangles"]);
            rssMb = std::max<double>(rssMb, stats["rssMb"]);
        }
    }

    void Report(const std::string& place, bool highest, Figures& figures) const
    {
        const double median = Percentile(frameMs, 0.5);
        const auto add = [&](const char* name, double value, double target, const char* unit) {
            figures.push_back(
                {fmt::format("{}, {}: {}", place, highest ? "highest" : "default", name), value, target, unit});
        };
        add("frame, median", median, highest ? highestFrameMs : defaultFrameMs, "ms");
        // A ratio, so that it judges evenness apart from speed: a median of 10 ms with a 99th
        // percentile of 14 gives 1.4, within the limit.
        add("frame, 99th percentile", Percentile(frameMs, 0.99) / median, 1.5, "x median");
        add("processor time of all threads, median", Percentile(cpuMs, 0.5), noTarget, "ms");
        add("graphics driver's allocations, median", Percentile(driverAllocations, 0.5), noTarget, "");
        add("resident memory", rssMb, highest ? 250 : 220, "MB");
        add("frames that allocate",
            static_cast<double>(std::ranges::count_if(allocations, [](double count) { return count > 0; })), 0, "");
        if (highest)
            return;
        add("draw calls", drawCalls, 80, "");
        add("triangles", triangles, 18000, "");
        add("logic, median", Percentile(logicMs, 0.5), 0.25, "ms");
    }

    void PrintProfile(const std::string& place) const
    {
        std::vector<std::pair<double, std::string>> parts;
        for (const auto& [label, samples] : profileMs)
            parts.emplace_back(Percentile(samples, 0.5), label);
        std::ranges::sort(parts, std::greater{});
        // The empty label holds the frames with nothing left out. It is missing when the place
        // ended before enough waiting frames came, as a short race can, and then at() below would
        // throw.
        if (!skippedMs.contains("")) {
            fmt::print("{}: too few frames to profile\n", place);
            return;
        }
        // What a part costs is the median whole frame less the median frame without it: 12.00 ms
        // against 10.50 shows 1.50 saved.
        const double whole = Percentile(skippedMs.at(""), 0.5);
        fmt::print("{}: frame {:.2f} ms; waiting after each draw {:.2f} ms\n{:>9} {:>9} {:>6}\n", place, whole,
                   Percentile(frameMs, 0.5), "saved", "waiting", "draws");
        for (const auto& [ms, label] : parts) {
            const auto without = skippedMs.find(label);
            // Blank for a part that never had a turn at being left out.
            const std::string saved =
                without == skippedMs.end() ? "" : fmt::format("{:.2f}", whole - Percentile(without->second, 0.5));
            if (ms >= 0.05)
                fmt::print("{:>9} {:>9.2f} {:>6.3g}  {}\n", saved, ms, profileCounts.at(label), label);
        }
        fflush(stdout);
    }

private:
    static constexpr int framesProfiled = 60;
    static constexpr double leastWorthSkipping = 0.3;

    /// While profiling: first frames that wait after each draw, which find the parts; then, in turn, frames without
    /// each large part and frames with all.
    Json NextRequest()
    {
        if (!profiled)
            return {{"frames", 1}};
        if (frameMs.size() < framesProfiled)
            return {{"frames", 1}, {"profile", true}};
        // Chosen once, from the medians of the waiting frames, so the list stays fixed for the
        // rest of the sample. The empty label goes in first whatever the medians are, which also
        // keeps the modulo below from dividing by zero.
        if (skipCandidates.empty()) {
            skipCandidates.push_back("");
            for (const auto& [label, samples] : profileMs)
                if (Percentile(samples, 0.5) >= leastWorthSkipping && !label.starts_with("pass world"))
                    skipCandidates.push_back(label);
        }
        // Taking turns spreads changes in the scene over all the candidates alike: with four of
        // them, turns 0, 4 and 8 draw everything and turns 1, 5 and 9 lack the first part.
        skipped = skipCandidates[turn++ % skipCandidates.size()];
        return {{"frames", 1}, {"skip", skipped}};
    }

    std::vector<std::string> skipCandidates;
    std::string skipped;
    std::size_t turn = 0;
    std::map<std::string, std::vector<double>> skippedMs;
    std::map<std::string, std::vector<double>> profileMs;
    std::map<std::string, double> profileCounts;
    std::vector<double> frameMs, cpuMs, logicMs, allocations, driverAllocations;
    double drawCalls = 0, triangles = 0, rssMb = 0;
};

double DrawnSeconds(GameClient& game)
{
    return game.Ask("stats", {{"frames", 1}})["frameMs"]["max"].get<double>() / 1000;
}

/// Once a scene has been asked for: the frame that builds it and the two after it, in which its pictures and shaders
/// are first used.
double SecondsToLoad(GameClient& game)
{
    // Without this wait the old scene could still answer, and the loop below would end before the
    // loading had begun.
    game.WaitUntil("the loading screen", [&] { return game.Status().scene == "LoadingScreen"; });
    Json stats;
    do
        stats = game.Ask("stats", {{"frames", 1}});
    while (stats["scene"] == "LoadingScreen");
    // The loop ends on the first frame that reports another scene, so the sum is that frame's time
    // and the next two.
    return stats["frameMs"]["max"].get<double>() / 1000 + DrawnSeconds(game) + DrawnSeconds(game);
}

// Drives for a while before sampling, then steers once in every three frames, 200 times for 600
// frames. A race that ends sooner leaves a smaller sample.
Sample MeasureRace(GameClient& game, bool profiled)
{
    game.WaitUntil("the start", [&] { return IsRacing(game); });
    RaceDriver driver(game);
    driver.DriveFor(8);
    Sample sample;
    sample.profiled = profiled;
    for (int frames = 0; frames < framesMeasured * (profiled ? 2 : 1) && IsRacing(game); frames += 3) {
        driver.Tick();
        sample.Measure(game, 3);
    }
    driver.GetHands().LetGo();
    return sample;
}

// Lets the screen settle first: the five frames asked for before the sample are read and dropped.
Sample MeasureStill(GameClient& game, bool profiled)
{
    game.Wait(2);
    game.Ask("stats", {{"frames", 5}});
    Sample sample;
    sample.profiled = profiled;
    sample.Measure(game, profiled ? framesMeasured * 2 : framesMeasured / 3);
    return sample;
}

Sample MeasureScreen(GameClient& game, const std::string& button, const std::string& menu, bool profiled)
{
    game.Tap(button);
    ArriveAt(game, menu);
    Sample sample = MeasureStill(game, profiled);
    game.PressKey("Escape");
    ArriveAt(game, "Menu");
    return sample;
}

struct Tour {
    bool highest = false;
    bool profiled = false;
    /// Only the places whose names contain one of these; all when it is empty.
    std::vector<std::string> only;
    // Go calls both callbacks without a check, so both must be set.
    std::function<void(const std::string& place, const Sample&)> measured;
    std::function<void(const std::string& scene, double seconds)> loaded;

    // Matches any part of the name: "race" takes all four races, "harbour" only one.
    bool Visits(const std::string& place) const
    {
        return only.empty() || std::ranges::any_of(only, [&](const std::string& part) {
                   return place.find(part) != std::string::npos;
               });
    }
};

/// One visit to each place in one process, so that the memory is that of a player who has seen them all.
void Go(const Tour& tour)
{
    GameClient game;
    Json record = tour.highest ? highestSettings : Json::object();
    record.update(EveryRaceOpen());
    StoreReturningPlayer(game, record);
    game.WaitUntil("the start screen", [&] { return game.CanTap("StartGame"); });
    if (tour.Visits("start screen"))
        tour.measured("start screen", MeasureStill(game, tour.profiled));
    GoToMainMenu(game);
    if (tour.Visits("menu"))
        tour.measured("menu", MeasureStill(game, tour.profiled));
    // The screens that the main menu leads to, by the button and the screen.
    static constexpr std::array<std::array<const char*, 3>, 6> screens{
        {{"map", "StageSelectMenu", "StageSelect"},
         {"dealership", "SelectVehicleMenu", "VehicleSelect"},
         {"garage", "ShopMenu", "Shop"},
         {"store", "OpenStore", "Gacha"},
         {"daily", "ShowDailyReward", "DailyReward"},
         {"bag", "OpenInventory", "Inventory"}}};
    for (const auto& [place, button, screen] : screens)
        if (tour.Visits(place))
            tour.measured(place, MeasureScreen(game, button, screen, tour.profiled));
    for (const SceneRace& race : sceneRaces) {
        const std::string place = fmt::format("race, {}", race.scene);
        // A race that is not wanted costs no loading, and the game stays on the main menu.
        if (!tour.Visits(place))
            continue;
        game.Ask("race", {{"point", race.point}});
        tour.loaded(fmt::format("the race, {}", race.scene), SecondsToLoad(game));
        tour.measured(place, MeasureRace(game, tour.profiled));
        game.Tap("PauseGame");
        ArriveAt(game, "Pause");
        game.Tap("BackToHome");
        tour.loaded("the home scene", SecondsToLoad(game));
        GoToMainMenu(game);
    }
}

void MeasureTour(bool highest, const std::vector<std::string>& only, Figures& figures)
{
    // The home scene loads after each race, so the slowest of its times is the one that counts.
    std::map<std::string, double> loads;
    Go({.highest = highest,
        .only = only,
        .measured = [&](const std::string& place, const Sample& sample) { sample.Report(place, highest, figures); },
        .loaded = [&](const std::string& scene, double seconds) { loads[scene] = std::max(loads[scene], seconds); }});
    if (!highest)
        for (const auto& [scene, seconds] : loads)
            figures.push_back({"loading " + scene, seconds, 0.5, "s"});
}

double SecondsToFirstFrame()
{
    // The clock starts before the client exists, so that the launch counts. The frame's own time
    // is dropped, since only the wait for it matters.
    const auto start = std::chrono::steady_clock::now();
    GameClient game;
    DrawnSeconds(game);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double ContentMegabytes()
{
    double bytes = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Process::Sibling("../content")))
        bytes += entry.is_regular_file() ? static_cast<double>(entry.file_size()) : 0;
    return bytes / (1024 * 1024);
}

Figures MeasureAll(const SpeedOptions& options)
{
    Figures figures{{"launch to the first frame", SecondsToFirstFrame(), 1, "s"},
                    {"content/", ContentMegabytes(), 60, "MB"}};
    if (!options.highestOnly)
        MeasureTour(false, options.only, figures);
    if (!options.defaultOnly)
        MeasureTour(true, options.only, figures);
    return figures;
}

} // namespace

void PrintProfile(const SpeedOptions& options)
{
    // The last argument leaves alone a thread count that the environment already has.
    setenv("LP_NUM_THREADS", "8", 0);
    Go({.highest = options.highestOnly,
        .profiled = true,
        .only = options.only,
        .measured = [](const std::string& place, const Sample& sample) { sample.PrintProfile(place); },
        .loaded = [](const std::string&, double) {}});
}

void PrintSpeed(const SpeedOptions& options)
{
    // The software renderer takes every core it finds; the figures are those of a machine with eight.
    setenv("LP_NUM_THREADS", "8", 0);
    Figures best = MeasureAll(options);
    for (int run = 1; run < options.runs; ++run) {
        const Figures again = MeasureAll(options);
        for (std::size_t i = 0; i < best.size(); ++i)
            best[i].value = std::min(best[i].value, again[i].value);
    }
    fmt::print("At 1280x720 on {} rendering threads, the best of {} runs\n{:<52} {:>9} {:>9}\n",
               std::getenv("LP_NUM_THREADS"), options.runs, "", "measured", "target");
    std::vector<std::string> missed;
    for (const Figure& figure : best) {
        // NaN compares false, so a figure without a target is never missed. The value is rounded
        // only for print: 14.004 against 14 shows as 14 and still counts as missed.
        const bool misses = figure.value > figure.target;
        fmt::print("{:<52} {:>9.5g} {:>9} {:<9}{}\n", figure.name, std::round(figure.value * 100) / 100,
                   std::isnan(figure.target) ? "" : fmt::format("{}", figure.target), figure.unit,
                   misses ? "MISSED" : "");
        if (misses)
            missed.push_back(figure.name);
    }
    fmt::print("{} of {} targets missed\n", missed.size(),
               std::ranges::count_if(best, [](const Figure& figure) { return !std::isnan(figure.target); }));
}

} // namespace torvask
