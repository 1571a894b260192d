// Scrolls a label that is too long for the clipping panel that it sits in.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"
#include "ui/widgets/ScrollDirection.h"

namespace torvask {

class MarqueeText : public Component {
public:
    explicit MarqueeText(ui::Widget& text);

    ScrollDirection direction = ScrollDirection::Left;
    /// Hundreds of units a second.
    float scrollSpeed = 1;
    /// Seconds of rest before each pass.
    float delay = 1;
    /// How far beyond the panel's width a pass goes.
    float offsetX = 100;

    void Toggle(bool value) { inited = value; }
    void ResetPosition();

    void Frame() override;

private:
    Handle<ui::Widget> label;
    float timer = 0;
    bool inited = false;
    bool resting = true;
};

} // namespace torvask
