#include "bench/Speed.h"

#include "bot/RaceDriver.h"
#include "bot/Steps.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fmt/core.h>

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
    void Measure(GameClient& game, int frames)
    {
        for (int frame = 0; frame < frames; ++frame) {
            const Json stats = game.Ask("stats", {{"frames", 1}});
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

private:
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

Sample MeasureRace(GameClient& game)
{
    game.WaitUntil("the start", [&] { return IsRacing(game); });
    RaceDriver driver(game);
    driver.DriveFor(8);
    Sample sample;
    for (int frames = 0; frames < framesMeasured && IsRacing(game); frames += 3) {
        driver.Tick();
        sample.Measure(game, 3);
    }
    return sample;
}

Sample MeasureScreen(GameClient& game, const std::string& button, const std::string& menu)
{
    game.Tap(button);
    ArriveAt(game, menu);
    game.Wait(2);
    game.Ask("stats", {{"frames", 5}});
    Sample sample;
    sample.Measure(game, framesMeasured / 3);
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
