/*
 * Draws integers, floats and points from one 64-bit state, which each call of Next moves on.
 */
#include "engine/core/Random.h"

namespace torvask {

// SplitMix64.
std::uint32_t RandomStream::Next()
{
    std::uint64_t z = state += 0x9E3779B97F4A7C15;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
    return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
}

int RandomStream::Range(int min, int max)
{
    if (max <= min)
        return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    // Scales 32 random bits to the span: for Range(0, 6) a draw of 0x80000000 gives 3.
    return static_cast<int>(min + static_cast<std::int64_t>((Next() * span) >> 32));
}

float RandomStream::Value()
{
    constexpr float largest = (1 << 24) - 1;
    return static_cast<float>(Next() >> 8) / largest;
}

Vec3 RandomStream::InsideUnitSphere()
{
    // Points outside the sphere are thrown away, so the number of draws varies, three for each
    // try.
    for (;;) {
        const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1)
            return point;
    }
}

RandomStream& Random::Stream()
{
    static RandomStream stream;
    return stream;
}

} // namespace torvask
