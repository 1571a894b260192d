// The requests in which time passes.
#include "driver/Allocations.h"
#include "driver/Driver.h"
#include "engine/scene/World.h"

#include <chrono>
#include <ctime>
#include <fstream>
#include <unistd.h>

namespace torvask {
namespace {

using Steady = std::chrono::steady_clock;

double MillisecondsSince(Steady::time_point start)
{
    return std::chrono::duration<double, std::milli>(Steady::now() - start).count();
}

double Percentile(std::vector<double> samples, double share)
{
    if (samples.empty())
        return 0;
    std::ranges::sort(samples);
    return samples[static_cast<std::size_t>(std::ceil(share * static_cast<double>(samples.size()))) - 1];
}

Json Spread(const std::vector<double>& samples)
{
    return {{"p50", Percentile(samples, 0.5)}, {"p99", Percentile(samples, 0.99)}, {"max", Percentile(samples, 1)}};
}

/// Of all the process's threads, the rasteriser's among them: unlike the time on the clock, it hardly grows when
/// other programs keep the cores busy.
double CpuMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double ResidentMegabytes()
{
    double size = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> size >> residentPages;
    return residentPages * getpagesize() / (1024 * 1024);
}

} // namespace

int Commands::FramesAsked(const Json& request)
{
    const double frames =
        request.contains("frames") ? request["frames"].get<double>() : request.at("seconds").get<double>() * 60;
    if (frames < 0 || frames > 1e9)
        throw Refusal("that is no length of time");
    return static_cast<int>(std::lround(frames));
}

Json Commands::Wait(Driver& driver, const Json& request)
{
    for (int frames = FramesAsked(request); frames > 0 && driver.game.IsRunning(); --frames)
        driver.RunFrame();
    return driver.Status();
}

Json Commands::Record(Driver& driver, const Json& request)
{
    const std::string path = request.at("path");
    const Json length = {{"frames", FramesAsked(request)}};
    if (!std::ofstream(path))
        throw Refusal("cannot write " + path);
    AudioSystem& audio = Engine::Get<AudioSystem>();
    audio.StartRecording();
    const Json status = Wait(driver, length);
    audio.SaveRecording(path);
    return status;
}

Json Commands::Stats(Driver& driver, const Json& request)
{
    const bool draw = request.value("draw", true);
    Renderer::profile = {.on = draw && request.value("profile", false), .skip = request.value("skip", "")};
    // Where the frames' own allocations come from, printed to the log.
    const bool traced = request.value("traceAllocations", false);
    std::vector<double> frameMs, cpuMs, logicMs, allocations, drawAllocations, driverAllocations;
    SetGraphicsDriverApart();
    RenderStats largest;
    for (int frames = FramesAsked(request); frames > 0 && driver.game.IsRunning(); --frames) {
        const Steady::time_point start = Steady::now();
        const double cpuStart = CpuMilliseconds();
        const std::size_t allocationsBefore = AllocationsOnThisThread();
        TraceAllocations(traced);
        driver.RunFrame();
        TraceAllocations(false);
        const std::size_t allocated = AllocationsOnThisThread() - allocationsBefore;
        logicMs.push_back(MillisecondsSince(start));
        allocations.push_back(static_cast<double>(allocated));
        if (draw) {
            const std::size_t beforeDrawing = AllocationsOnThisThread();
            const std::size_t driverBefore = GraphicsDriverAllocationsOnThisThread();
            TraceAllocations(traced);
            const Renderer& renderer = driver.game.Draw();
            renderer.Finish();
            TraceAllocations(false);
            drawAllocations.push_back(static_cast<double>(AllocationsOnThisThread() - beforeDrawing));
            driverAllocations.push_back(static_cast<double>(GraphicsDriverAllocationsOnThisThread() - driverBefore));
            largest.drawCalls = std::max(largest.drawCalls, renderer.Stats().drawCalls);
            largest.triangles = std::max(largest.triangles, renderer.Stats().triangles);
        }
        frameMs.push_back(MillisecondsSince(start));
        cpuMs.push_back(CpuMilliseconds() - cpuStart);
        // The first frame drawn loads the renderer.
        SetGraphicsDriverApart();
    }
    PrintAllocationTraces();
    Json reply = driver.Status();
    reply.update({{"frameMs", Spread(frameMs)},
                  {"cpuMs", Spread(cpuMs)},
                  {"logicMs", Spread(logicMs)},
                  {"drawCalls", largest.drawCalls},
                  {"triangles", largest.triangles},
                  {"allocations", static_cast<int>(Percentile(allocations, 0.5))},
                  {"allocatingFrames", std::ranges::count_if(allocations, [](double count) { return count > 0; })},
                  {"drawAllocations", static_cast<int>(Percentile(drawAllocations, 0.5))},
                  {"driverAllocations", static_cast<int>(Percentile(driverAllocations, 0.5))},
                  {"objects", Engine::Get<World>().ObjectCount()},
                  {"rssMb", ResidentMegabytes()}});
    if (Renderer::profile.on) {
        Json& profile = reply["profileMs"] = Json::object();
        const double frames = std::max(Renderer::profile.frames, 1);
        for (const auto& [label, ms] : Renderer::profile.ms)
            profile[label] = {ms / frames, Renderer::profile.draws[label] / frames};
    }
    Renderer::profile = {};
    return reply;
}

} // namespace torvask
