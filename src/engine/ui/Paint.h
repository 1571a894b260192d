// A colour of the interface: a fixed one, or a shade of whatever accent colour the screen around it has.
#pragma once

#include "engine/math/Math.h"

namespace torvask::ui {

struct Paint : Color {
    Paint(Color fixed = Color(1)) : Color(fixed) {}

    Color With(Color accent) const { return ofAccent ? Color(*this) * accent : Color(*this); }

    /// The components then multiply the accent colour.
    bool ofAccent = false;
};

/// A border, an outline, a glow or a shadow. Nothing is drawn while its size is 0.
struct Stroke {
    float size = 0;
    Paint paint;
};

/// As a layout writes it: "cyan", "#19E3FF", "accent*60/40". Throws for any other text.
Paint NamedPaint(std::string_view text);

} // namespace torvask::ui
