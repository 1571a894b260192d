// The small animations that the reward screens share.
#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Forward.h"

namespace torvask {

/// Three times as wide and of no height, which hides a widget.
inline constexpr Vec2 collapsed{3, 0};

Tween Open(ui::Widget& widget, float seconds);
Tween Collapse(ui::Widget& widget, float seconds);
/// Springs to its full size from `scale`.
void Pop(ui::Widget& widget, float scale, float seconds);
/// Throws sparks out to the edges of a widget of the style "spark_burst".
void Burst(ui::Widget& burst, int sparks);

} // namespace torvask
