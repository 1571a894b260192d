/*
 * Works out the car's handling from its arguments alone, keeping nothing between calls. The sign
 * of a drift gives its side, which with the bend decides whether the car counter-steers;
 * SidewaysTarget joins the separate pushes into one bounded velocity.
 */
#include "race/driving/DrivingRules.h"

#include <algorithm>

namespace torvask {

CarDirection DriftDirection(float x)
{
    constexpr float threshold = 0.1f;
    if (x > threshold)
        return CarDirection::Right;
    return x < -threshold ? CarDirection::Left : CarDirection::Idle;
}

float CruiseSpeed(float speed, float seconds)
{
    constexpr float cruise = 6;
    constexpr float rate = 3;
    if (speed > cruise)
        speed -= rate * seconds;
    // Sees the speed as lowered above, so it hovers within a step of 6: at 0.02 seconds, 6.02
    // drops to 5.96 and comes back to 6.02.
    if (speed < cruise)
        speed += rate * seconds;
    return speed;
}

float BendPush(float bend, float step, float speed, float handlingResponseTime)
{
    return bend * step * 10 * speed * handlingResponseTime;
}

bool CounterSteers(ControllerDriftState state, float drift, float bend)
{
    constexpr float slightestBend = 0.05f;
    const CarDirection side = DriftDirection(drift);
    const bool againstBend =
        (side == CarDirection::Right && bend < -slightestBend) || (side == CarDirection::Left && bend > slightestBend);
    return state == ControllerDriftState::Transition || (state == ControllerDriftState::Drift && againstBend);
}

float SteerMult(ControllerDriftState state, ControllerType scheme, float handling)
{
    switch (state) {
    case ControllerDriftState::Grip:
        // A handling of 1 gives 1.5 for Touch and 0.125 for the other schemes.
        return scheme == ControllerType::Touch ? (handling + 1) * 0.75f : handling * 0.125f;
    case ControllerDriftState::Drift: return 0.05f;
    case ControllerDriftState::Transition: return handling * 0.05f;
    }
    return 0;
}

float SidewaysTarget(const SidewaysInputs& in)
{
    constexpr float maxXBound = 9;
    const float steeringAngle = in.steering * 60;
    const float smoothTime = in.step * 20;
    const float newX = in.push + steeringAngle * (smoothTime + in.bonusSteering);
    // The bound comes last, after force and speed: a sum of 2.4 at force 1 gives 6 at speed 5, but
    // at speed 20 its 24 is cut to 9.
    return std::clamp((in.counterSteering + newX) * in.force * in.speed * 0.5f, -maxXBound, maxXBound);
}

float WithPercent(float value, int percent)
{
    // Divided as a float, since 5 / 100 in whole numbers would be 0; 200 with 5 percent gives 210.
    return value + value * (static_cast<float>(percent) / 100);
}

} // namespace torvask
