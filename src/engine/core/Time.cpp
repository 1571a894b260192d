/*
 * Moves the clocks on: BeginFrame adds a frame's ticks, then BeginStep spends them on physics
 * steps.
 */
#include "engine/core/Time.h"

namespace torvask {

Time::State Time::state;

double Time::Now(TimeBase base)
{
    switch (base) {
    case TimeBase::Game: return state.gameTime;
    case TimeBase::Physics: return state.physicsTime;
    case TimeBase::Real: break;
    }
    return static_cast<double>(state.frames) / 60.0;
}

void Time::BeginFrame()
{
    ++state.frames;
    state.frameDelta = frameSeconds * state.scale;
    state.stepDelta = stepSeconds * state.scale;
    state.gameTime += state.scale / 60.0;
    if (state.scale > 0)
        state.ticksOwed += ticksPerFrame;
}

bool Time::BeginStep()
{
    // The first frame owes 5 ticks and gets no step; the second owes 10, steps once and keeps 4.
    if (state.ticksOwed < ticksPerStep)
        return false;
    state.ticksOwed -= ticksPerStep;
    ++state.steps;
    state.physicsTime += state.stepDelta;
    state.inStep = true;
    return true;
}

} // namespace torvask
