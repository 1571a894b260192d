// What the HUD's pop-ups have in common.
#pragma once

#include "engine/math/Math.h"

namespace torvask {

/// A pop-up closes by stretching wide while its height shrinks to nothing.
inline constexpr Vec2 collapsedScale{3, 0};

} // namespace torvask
