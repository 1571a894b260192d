/*
 * Keeps the place in a comic as one state for the whole program: a whole target step, and an
 * interpolated step that Follow draws towards it. Begin sets the range and returns to step 0, but
 * keeps the listeners and the screen and calls no handler. SetTargetStep tells the listeners at
 * once, before the interpolated step has moved. Steps and tilt are clamped as they are set.
 */
#include "engine/comic/Comic.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace torvask::comic {

namespace {

struct Listener {
    Subscription id = 0;
    StepHandler handler;
};

struct State {
    int count = 1;
    int target = 0;
    float interpolated = 0;
    Tilt tilt;
    Screen screen;
    std::vector<Listener> listeners;
    Subscription lastId = 0;
};

// Built on first use, so it is ready even for callers that run during static initialization.
State& Self()
{
    static State state;
    return state;
}

// A step change takes about this long to settle.
constexpr float followRate = 9;
constexpr float restDistance = 0.002f;

} // namespace

void Begin(int count)
{
    State& self = Self();
    // At least 1, so that count - 1 is a valid upper bound for the clamps.
    self.count = std::max(count, 1);
    self.target = 0;
    self.interpolated = 0;
    self.tilt = {};
}

int StepCount()
{
    return Self().count;
}

int TargetStep()
{
    return Self().target;
}

float InterpolatedStep()
{
    return Self().interpolated;
}

void SetTargetStep(int step)
{
    State& self = Self();
    const int old = self.target;
    self.target = std::clamp(step, 0, self.count - 1);
    // A copy, so that handlers may subscribe and unsubscribe while they are called.
    const std::vector<Listener> called = self.listeners;
    for (const Listener& listener : called) {
        // An earlier handler may have removed this listener, which must then not be called. One
        // added meanwhile is not in the copy and waits for the next change. Handlers are called
        // even when the step stays the same.
        const bool stillThere =
            std::ranges::any_of(Self().listeners, [&](const Listener& l) { return l.id == listener.id; });
        if (stillThere)
            listener.handler(old, self.target);
    }
}

void SetInterpolatedStep(float step)
{
    Self().interpolated = std::clamp(step, 0.0f, static_cast<float>(Self().count - 1));
}

void GoToLastStep()
{
    SetTargetStep(Self().count - 1);
}

void Follow(float seconds)
{
    State& self = Self();
    const float target = static_cast<float>(self.target);
    const float distance = target - self.interpolated;
    // Snaps when close, so that the interpolated step comes to equal the target exactly.
    if (std::abs(distance) < restDistance) {
        self.interpolated = target;
        return;
    }
    // Eased, but never slower than a steady pace, so that a long jump does not crawl at its end.
    const float step = std::max(std::abs(distance) * Clamp01(seconds * followRate), seconds * 1.5f);
    // At 60 frames a second, a distance of 2 moves by 0.3, but a distance of 0.1 by the steady
    // 0.025 instead of 0.015. A step that would reach or pass the target lands on it.
    self.interpolated = std::abs(distance) <= step ? target : self.interpolated + std::copysign(step, distance);
}

Subscription Subscribe(StepHandler handler)
{
    State& self = Self();
    // Ids start at 1 and are not reused, so an old subscription cannot remove a newer listener.
    self.listeners.push_back({++self.lastId, std::move(handler)});
    return self.lastId;
}

void Unsubscribe(Subscription subscription)
{
    std::erase_if(Self().listeners, [subscription](const Listener& l) { return l.id == subscription; });
}

Tilt CurrentTilt()
{
    return Self().tilt;
}

void SetTilt(Tilt tilt)
{
    Self().tilt = {std::clamp(tilt.horizontal, -1.0f, 1.0f), std::clamp(tilt.vertical, -1.0f, 1.0f)};
}

// Blends from the width ratio to the height ratio by `match`, then halves the result: ratios 2 and
// 1 with match 0.5 give 0.75. A reference without area gives 0 instead of a division by zero.
float Screen::ResolutionScale() const
{
    if (reference.x <= 0 || reference.y <= 0)
        return 0;
    const float width = rect.size.x / reference.x;
    const float height = rect.size.y / reference.y;
    return 0.5f * (width + (height - width) * Clamp01(match));
}

const Screen& CurrentScreen()
{
    return Self().screen;
}

void SetScreen(const Screen& screen)
{
    Self().screen = screen;
}

} // namespace torvask::comic
