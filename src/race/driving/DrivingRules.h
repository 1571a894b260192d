// The formulas of the driving model. Steering values are the sine of half a yaw; speeds are metres a second.
#pragma once

#include "data/Enums.h"
#include "race/driving/SteeringRules.h"

namespace torvask {

enum class CarDirection { Left, Idle, Right };

inline constexpr float nitroSpeedFactor = 1.3f;

// A value counts as a drift only beyond 0.1, about 11.5 degrees of yaw.
CarDirection DriftDirection(float x);

// The speed after `seconds` of the autopilot's cruise control.
float CruiseSpeed(float speed, float seconds);

// How hard a bend pushes the player's car sideways. A positive bend pushes it toward +X.
float BendPush(float bend, float step, float speed, float handlingResponseTime);

// Whether a car drifting by `drift` holds itself against the bend's push, or is between two drifts.
bool CounterSteers(ControllerDriftState state, float drift, float bend);

// The gain of the steering while the car counter-steers.
float SteerMult(ControllerDriftState state, ControllerType scheme, float handling);

struct SidewaysInputs {
    float push = 0;
    float steering = 0;
    float bonusSteering = 0;
    float counterSteering = 0; // already signed by whether the car counter-steers
    float force = 0;
    float speed = 0;
    float step = 0;
};

// The sideways velocity that the car works toward.
float SidewaysTarget(const SidewaysInputs& in);

// A value raised by a skill's whole-number percentage; a negative percentage lowers it.
float WithPercent(float value, int percent);

} // namespace torvask
