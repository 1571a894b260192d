/*
 * Rules without state that turn corner, difficulty and race type into a bend and a range of
 * seconds, and a bend into a side or an arrow; the caller passes in the current bend and the last
 * arrow.
 */
#include "race/road/RoadBend.h"

#include <array>

namespace torvask {

float CornerBend(CornerType corner, Difficulty difficulty)
{
    // Both tables follow the order of their enums, so a HardLeft at difficulty value 2 gives -5 *
    // 5 = -25.
    constexpr std::array cornerPreset{0, -2, -3, -5, 2, 3, 5};
    constexpr std::array severity{2, 3, 5};
    return static_cast<float>(cornerPreset.at(static_cast<int>(corner)) * severity.at(static_cast<int>(difficulty)));
}

BendInterval IntervalBetweenBends(RaceType race, Difficulty difficulty)
{
    if (race == RaceType::Tutorial || difficulty == Difficulty::Medium)
        return {3, 5};
    return difficulty == Difficulty::Easy ? BendInterval{5, 7} : BendInterval{1, 3};
}

CurvedDirection DirectionOfBend(float bend)
{
    constexpr float straight = 0.05f;
    if (bend > straight)
        return CurvedDirection::Right;
    return bend < -straight ? CurvedDirection::Left : CurvedDirection::None;
}

RaceDirection AnnouncedDirection(float target, float current, RaceDirection previous)
{
    using enum RaceDirection;
    const float delta = target - current;
    // A bend that deepens to the same side must more than double to get a new arrow: from 4 to 6
    // the change of 2 keeps the previous one, from 4 to 10 the change of 6 gives HardLeft.
    if (delta > 0 && delta > current)
        return delta > 3 ? HardLeft : delta > 2 ? MediumLeft : EasyLeft;
    if (delta < 0 && delta < current)
        return delta < -3 ? HardRight : delta < -2 ? MediumRight : EasyRight;
    return previous;
}

} // namespace torvask
