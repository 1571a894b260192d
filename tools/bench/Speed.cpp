#include "bench/Speed.h"

#include "bot/RaceDriver.h"
#include "bot/Steps.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fmt/core.h>
#include <map>

namespace torvask {
namespace {

constexpr const char* raceWithRivalAndTraffic = "Point 1-2B";
constexpr int framesMeasured = 600;

const Json highestSettings = {{"graphic", 2}, {"postFX", 2}, {"useBloom", true}, {"resolutionScale", 1.0}};

struct Figure {
    std::string name;
    double value;
    double target;
    const char* unit;
};
using Figures = std::vector<Figure>;

double Percentile(std::vector<double> samples, double share)
{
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
                    profileMs[label].push_back(measured[0]);
                    profileCounts[label] = measured[1];
                }
            if (profiled && !stats.contains("profileMs")) {
                skippedMs[skipped].push_back(stats["frameMs"]["max"]);
                continue;
            }
            frameMs.push_back(stats["frameMs"]["max"]);
            logicMs.push_back(stats["logicMs"]["max"]);
            allocations.push_back(stats["allocations"]);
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
        add("frame, median", median, highest ? 40 : 16.7, "ms");
        add("frame, 99th percentile", Percentile(frameMs, 0.99) / median, 2, "x median");
        add("resident memory", rssMb, 250, "MB");
        if (highest)
            return;
        add("draw calls", drawCalls, 80, "");
        add("triangles", triangles, 18000, "");
        add("logic, median", Percentile(logicMs, 0.5), 0.25, "ms");
        add("allocations, median", Percentile(allocations, 0.5), 0, "");
        add("frames that allocate",
            static_cast<double>(std::ranges::count_if(allocations, [](double count) { return count > 0; })), 0, "");
    }

    void PrintProfile(const std::string& place) const
    {
        std::vector<std::pair<double, std::string>> parts;
        for (const auto& [label, samples] : profileMs)
            parts.emplace_back(Percentile(samples, 0.5), label);
        std::ranges::sort(parts, std::greater{});
        if (!skippedMs.contains("")) {
            fmt::print("{}: too few frames to profile\n", place);
            return;
        }
        const double whole = Percentile(skippedMs.at(""), 0.5);
        fmt::print("{}: frame {:.2f} ms; waiting after each draw {:.2f} ms\n{:>9} {:>9} {:>6}\n", place, whole,
                   Percentile(frameMs, 0.5), "saved", "waiting", "draws");
        for (const auto& [ms, label] : parts) {
            const auto without = skippedMs.find(label);
            const std::string saved =
                without == skippedMs.end() ? "" : fmt::format("{:.2f}", whole - Percentile(without->second, 0.5));
            if (ms >= 0.05)
                fmt::print("{:>9} {:>9.2f} {:>6.3g}  {}\n", saved, ms, profileCounts.at(label), label);
        }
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
        if (skipCandidates.empty()) {
            skipCandidates.push_back("");
            for (const auto& [label, samples] : profileMs)
                if (Percentile(samples, 0.5) >= leastWorthSkipping && !label.starts_with("pass world"))
                    skipCandidates.push_back(label);
        }
        skipped = skipCandidates[turn++ % skipCandidates.size()];
        return {{"frames", 1}, {"skip", skipped}};
    }

    std::vector<std::string> skipCandidates;
    std::string skipped;
    std::size_t turn = 0;
    std::map<std::string, std::vector<double>> skippedMs;
    std::map<std::string, std::vector<double>> profileMs;
    std::map<std::string, double> profileCounts;
    std::vector<double> frameMs, logicMs, allocations;
    double drawCalls = 0, triangles = 0, rssMb = 0;
};

double DrawnSeconds(GameClient& game)
{
    return game.Ask("stats", {{"frames", 1}})["frameMs"]["max"].get<double>() / 1000;
}

/// The frame that builds the scene and the two after it, in which its pictures and shaders are first used.
double LoadRace(GameClient& game)
{
    game.Ask("race", {{"point", raceWithRivalAndTraffic}});
    game.WaitUntil("the loading screen", [&] { return game.Status().scene == "LoadingScreen"; });
    Json stats;
    do
        stats = game.Ask("stats", {{"frames", 1}});
    while (stats["scene"] == "LoadingScreen");
    return stats["frameMs"]["max"].get<double>() / 1000 + DrawnSeconds(game) + DrawnSeconds(game);
}

Sample MeasureRace(GameClient& game, bool profiled = false)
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
    return sample;
}

Sample MeasureScreen(GameClient& game, const std::string& button, const std::string& menu, bool profiled = false)
{
    game.Tap(button);
    ArriveAt(game, menu);
    game.Wait(2);
    game.Ask("stats", {{"frames", 5}});
    Sample sample;
    sample.profiled = profiled;
    sample.Measure(game, profiled ? framesMeasured * 2 : framesMeasured / 3);
    game.PressKey("Escape");
    ArriveAt(game, "Menu");
    return sample;
}

/// One visit to each place in one process, so that the memory is that of a player who has seen them all.
void MeasureTour(bool highest, Figures& figures)
{
    GameClient game;
    Json record = highest ? highestSettings : Json::object();
    record.update(EveryRaceOpen());
    StoreReturningPlayer(game, record);
    GoToMainMenu(game);
    MeasureScreen(game, "StageSelectMenu", "StageSelect").Report("map", highest, figures);
    MeasureScreen(game, "SelectVehicleMenu", "VehicleSelect").Report("dealership", highest, figures);
    const double load = LoadRace(game);
    MeasureRace(game).Report("race", highest, figures);
    if (!highest)
        figures.push_back({"loading a race scene", load, 0.5, "s"});
}

double SecondsToFirstFrame()
{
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

Figures MeasureAll()
{
    Figures figures{{"launch to the first frame", SecondsToFirstFrame(), 1, "s"},
                    {"content/", ContentMegabytes(), 60, "MB"}};
    MeasureTour(false, figures);
    MeasureTour(true, figures);
    return figures;
}

} // namespace

void PrintProfile(bool highest)
{
    setenv("LP_NUM_THREADS", "8", 0);
    GameClient game;
    Json record = highest ? highestSettings : Json::object();
    record.update(EveryRaceOpen());
    StoreReturningPlayer(game, record);
    GoToMainMenu(game);
    MeasureScreen(game, "StageSelectMenu", "StageSelect", true).PrintProfile("map");
    MeasureScreen(game, "SelectVehicleMenu", "VehicleSelect", true).PrintProfile("dealership");
    LoadRace(game);
    MeasureRace(game, true).PrintProfile("race");
}

void PrintSpeed(int runs)
{
    // The software renderer takes every core it finds; the figures are those of a machine with eight.
    setenv("LP_NUM_THREADS", "8", 0);
    Figures best = MeasureAll();
    for (int run = 1; run < runs; ++run) {
        const Figures again = MeasureAll();
        for (std::size_t i = 0; i < best.size(); ++i)
            best[i].value = std::min(best[i].value, again[i].value);
    }
    fmt::print("At 1280x720 on {} rendering threads, the best of {} runs\n{:<48} {:>9} {:>9}\n",
               std::getenv("LP_NUM_THREADS"), runs, "", "measured", "target");
    for (const Figure& figure : best)
        fmt::print("{:<48} {:>9.5g} {:>9} {:<9}{}\n", figure.name, std::round(figure.value * 100) / 100, figure.target,
                   figure.unit, figure.value > figure.target ? "MISSED" : "");
}

} // namespace torvask
