// Which way a wipe, a marquee or a scrolling picture moves.
#pragma once

namespace torvask {

enum class ScrollDirection { Left, Right };

inline float SignOf(ScrollDirection direction)
{
    return direction == ScrollDirection::Right ? 1.0f : -1.0f;
}

} // namespace torvask
