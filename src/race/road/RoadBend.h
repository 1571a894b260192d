// The rules of the road's bends: which corner comes next, how long it lasts and how it is announced.
// A positive bend pushes the car toward +X, so it looks like a left turn.
#pragma once

#include "data/Enums.h"

namespace torvask {

enum class CornerType { None, LightLeft, MediumLeft, HardLeft, LightRight, MediumRight, HardRight };
/// The last announced bend.
enum class RaceDirection { EasyLeft, MediumLeft, HardLeft, Straight, EasyRight, MediumRight, HardRight };
/// The side toward which the bend pushes now.
enum class CurvedDirection { None, Left, Right };

/// Whole seconds; `max` is never drawn.
struct BendInterval {
    int min = 0;
    int max = 0;
};

float CornerBend(CornerType corner, Difficulty difficulty);
BendInterval IntervalBetweenBends(RaceType race, Difficulty difficulty);
CurvedDirection DirectionOfBend(float bend);
/// The arrow for a new target. A change that is small beside the current bend repeats the `previous` arrow.
RaceDirection AnnouncedDirection(float target, float current, RaceDirection previous);

} // namespace torvask
