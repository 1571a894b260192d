// A value that changes over a particle's or a trail's life.
#pragma once

#include "engine/math/Math.h"

#include <vector>

namespace torvask {

/// `stops`, of which there must be at least one, are spread evenly from t = 0 to t = 1.
template <class T>
T SampleRamp(const std::vector<T>& stops, float t)
{
    const float place = Clamp01(t) * static_cast<float>(stops.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    return Lerp(stops[before], stops[std::min(before + 1, stops.size() - 1)], place - static_cast<float>(before));
}

/// 0 near the camera and 1 from `distance` on, so that nothing smears across the lens.
inline float NearFade(float depth, float distance)
{
    return distance > 0 ? glm::smoothstep(distance * 0.6f, distance, depth) : 1;
}

} // namespace torvask
