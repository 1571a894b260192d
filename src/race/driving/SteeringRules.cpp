/*
 * Turns finger positions, strokes and drag angles into steering states and swipes. The functions
 * keep no state: the caller passes the current state in and stores the one it gets back.
 */
#include "race/driving/SteeringRules.h"

#include <cmath>

namespace torvask {

Swipe ClassifySwipe(float right, float up)
{
    const float length = std::sqrt(right * right + up * up);
    // Also keeps a zero length out of the divisions below.
    if (length < minSwipeLength)
        return Swipe::None;
    // Below half means within 30 degrees of vertical. A stroke of (20, 60) gives 0.32 and is Up,
    // while (50, 50) gives 0.71 on both axes and is None.
    if (std::abs(right / length) < 0.5f)
        return up > 0 ? Swipe::Up : Swipe::Down;
    if (std::abs(up / length) < 0.5f)
        return right < 0 ? Swipe::Left : Swipe::Right;
    return Swipe::None;
}

bool InDriftRange(float touchPos, int screenWidth)
{
    // At a width of 1200 drift starts beyond 200 and the centre band ends at 150. Between them
    // NextTouchState keeps a Drift or a Transition as it is.
    const int limit = screenWidth / 6;
    return std::abs(touchPos) > static_cast<float>(limit);
}

bool InCentreBand(float touchPos, int screenWidth)
{
    const int limit = screenWidth / 8;
    return std::abs(touchPos) < static_cast<float>(limit);
}

ControllerDriftState NextTouchState(ControllerDriftState state, bool touchDrifted, float touchPos, int screenWidth)
{
    if (state == ControllerDriftState::Drift && InCentreBand(touchPos, screenWidth))
        return ControllerDriftState::Transition;
    if (!touchDrifted)
        return ControllerDriftState::Grip;
    if (state == ControllerDriftState::Grip || InDriftRange(touchPos, screenWidth))
        return ControllerDriftState::Drift;
    return state;
}

ControllerDriftState NextGestureState(ControllerDriftState state, float angle, bool dragging)
{
    constexpr float gripBand = 0.15f * maxTurningAngle;
    if (std::abs(angle) > gripBand)
        return ControllerDriftState::Drift;
    // The band is 13.5 degrees. Exactly on its edge, a drag keeps its state and a released finger
    // falls back to Grip.
    return std::abs(angle) < gripBand || !dragging ? ControllerDriftState::Grip : state;
}

float XMult(ControllerDriftState state)
{
    return state == ControllerDriftState::Grip ? 0.75f : 3.0f;
}

} // namespace torvask
