/*
 * Sets up the built-in systems and drives them through a fixed frame: newcomers start, at most one
 * physics step runs, then objects, routines and tweens move, and doomed objects go before the last
 * hook.
 */
#include "engine/core/Engine.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenRunner.h"

namespace torvask {

Engine::Engine(std::uint64_t seed)
{
    Time::state = {};
    Random::Stream() = RandomStream(seed);
    Add<Input>();
    Add<World>();
    Add<Scenes>();
    Add<Routines>();
    Add<TweenRunner>();
}

Engine::~Engine()
{
    // Objects, routines and tweens go while every system is still registered, so their cleanup can
    // reach one through Get.
    Get<World>().DestroyEverything();
    Routines::KillAll();
    Get<TweenRunner>().Clear();
    while (!systems.empty()) {
        systems.back().system.reset();
        // Forgotten only after its destructor has run, so Get still finds a system while it is
        // being destroyed.
        systems.back().forget();
        systems.pop_back();
    }
}

void Engine::RunFrame()
{
    World& world = Get<World>();
    Time::BeginFrame();
    CallSystems(&System::BeginFrame);
    world.StartNewcomers();
    if (Time::BeginStep())
        RunStep();
    world.RunFrame();
    Get<Routines>().Run(Routines::Pass::Frame);
    Get<TweenRunner>().Run();
    CallSystems(&System::Frame);
    world.RunLateFrame();
    Get<Routines>().Run(Routines::Pass::EndOfFrame);
    world.DestroyDoomed();
    CallSystems(&System::EndFrame);
}

void Engine::RunStep()
{
    World& world = Get<World>();
    world.RunStep();
    Get<Routines>().Run(Routines::Pass::Step);
    CallSystems(&System::Step);
    world.FinishStep();
    Time::EndStep();
}

void Engine::RunFrames(int count)
{
    for (int frame = 0; frame < count; ++frame)
        RunFrame();
}

void Engine::RunSeconds(float seconds)
{
    // Rounds to the nearest whole frame: 0.5 s is 30 frames, and 0.01 s, or 0.6 of a frame, is
    // one.
    RunFrames(RoundToInt(seconds / Time::frameSeconds));
}

void Engine::CallSystems(void (System::*hook)())
{
    for (Entry& entry : systems)
        (*entry.system.*hook)();
}

} // namespace torvask
