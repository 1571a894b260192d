// What a finger's place and path mean: grip or drift, and swipes. Distances are layout units.
#pragma once

namespace torvask {

enum class ControllerDriftState { Grip, Drift, Transition };
enum class Swipe { None, Up, Down, Left, Right };

inline constexpr float maxTurningAngle = 90; // degrees
inline constexpr float minSwipeLength = 50;

// The direction of a stroke, `up` being toward the top of the screen. `None` for a short or a diagonal one.
Swipe ClassifySwipe(float right, float up);

// `touchPos` is measured from the middle of the screen.
bool InDriftRange(float touchPos, int screenWidth);
bool InCentreBand(float touchPos, int screenWidth);

// The Touch scheme's next state. `touchDrifted` says that this touch has reached the drift range at some time.
ControllerDriftState NextTouchState(ControllerDriftState state, bool touchDrifted, float touchPos, int screenWidth);

// The Gestures scheme's next state, from the degrees that the drag has steered.
ControllerDriftState NextGestureState(ControllerDriftState state, float angle, bool dragging);

// How strongly the steering poses the car in each state.
float XMult(ControllerDriftState state);

} // namespace torvask
