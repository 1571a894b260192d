// A shade over the whole screen, with a window in it.
#pragma once

#include "engine/math/Math.h"
#include "engine/ui/Forward.h"

namespace torvask {

class Spotlight {
public:
    explicit Spotlight(ui::Widget& widget) : shade(widget) {}

    /// Fades the shade in, without a window.
    void Dim(float seconds);
    /// `window` is in screen units from the top left; `openness` goes from 0, as dark as the rest, to 1.
    void Aim(Rect window, float openness);

private:
    void Cover(const char* piece, Vec2 from, Vec2 to);

    ui::Widget& shade;
};

} // namespace torvask
