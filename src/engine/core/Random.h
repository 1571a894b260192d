// Seeded random numbers that are the same on every machine.
#pragma once

#include "engine/math/Math.h"

#include <cstdint>

namespace torvask {

/// A stream of its own, for effects that must not disturb the game's draws.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 1) : state(seed) {}

    std::uint32_t Next();
    /// `max` is excluded; an empty range gives `min`.
    int Range(int min, int max);
    /// Both bounds are included.
    float Range(float min, float max) { return min + (max - min) * Value(); }
    float Value();
    Vec3 InsideUnitSphere();

private:
    std::uint64_t state;
};

/// The game's stream, seeded by the engine.
namespace Random {

RandomStream& Stream();

inline int Range(int min, int max)
{
    return Stream().Range(min, max);
}
inline float Range(float min, float max)
{
    return Stream().Range(min, max);
}
inline float Value()
{
    return Stream().Value();
}
inline Vec3 InsideUnitSphere()
{
    return Stream().InsideUnitSphere();
}

/// One element of a list that is not empty.
template <class List>
decltype(auto) Pick(List& list)
{
    return list[static_cast<std::size_t>(Range(0, static_cast<int>(std::size(list))))];
}

} // namespace Random
} // namespace torvask
