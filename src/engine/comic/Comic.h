// The step model of a motion comic: the step the reader asked for, the step the pages have reached on their way to
// it, and the handlers that hear of every change. It outlives scenes, so whoever listens must stop when it goes.
#pragma once

#include "engine/math/Math.h"

#include <functional>

namespace torvask::comic {

/// Called with the old and the new target step.
using StepHandler = std::function<void(int oldStep, int newStep)>;

/// Returned by Subscribe; 0 is never handed out.
using Subscription = int;

/// A comic of `count` steps (at least one), at step 0.
void Begin(int count);
int StepCount();

/// A whole step, from 0 to the step count less one.
int TargetStep();
/// Follows the target step during a transition; equal to it at rest.
float InterpolatedStep();

/// Clamps, and raises the step change every time, also for the step it already is.
void SetTargetStep(int step);
/// Jumps the pages without a transition; the target step stays.
void SetInterpolatedStep(float step);
void GoToLastStep();
/// Moves the pages towards the target by this frame's share: a step change takes about a third of a second.
void Follow(float seconds);

Subscription Subscribe(StepHandler handler);
/// Harmless for a subscription that has already gone; safe from inside a handler.
void Unsubscribe(Subscription subscription);

/// The device's tilt as the panels read it, -1 to 1 each.
struct Tilt {
    float horizontal = 0;
    float vertical = 0;
};
Tilt CurrentTilt();
void SetTilt(Tilt tilt);

/// The rectangle that the comic is drawn in and the size it was laid out for, in layout units from the bottom left.
struct Screen {
    Rect rect{{0, 0}, {1280, 720}};
    Vec2 reference{1280, 720};
    /// 0 follows the width's ratio, 1 the height's.
    float match = 1;

    /// Half of the ratio of the rectangle to the reference, so that twice it is that ratio.
    float ResolutionScale() const;
};
const Screen& CurrentScreen();
void SetScreen(const Screen& screen);

} // namespace torvask::comic
