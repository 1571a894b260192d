// The stunts that earn a pop-up, and most of them a bonus.
#pragma once

namespace torvask {

enum class ComboType { NearMiss, Drafting, InertiaDrift, CornerDrift, None };

} // namespace torvask
