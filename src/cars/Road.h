// The road that every car is drawn on, in a race or in a film.
#pragma once

namespace torvask {

/// From the middle of the road to the face of either wall.
inline constexpr float roadHalfWidth = 6;

} // namespace torvask
