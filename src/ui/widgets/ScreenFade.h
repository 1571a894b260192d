// The wipe: a shutter that crosses the screen, and covers all of it half-way.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"
#include "ui/widgets/ScrollDirection.h"

namespace torvask {

class ScreenFade : public Component {
public:
    /// On real time.
    void Fade(ScrollDirection direction, float duration);
    /// Shows or hides the wipe's panel.
    void Fade(bool value);
    float RectWidth() const;

    void Created() override;

private:
    ui::Widget* panel = nullptr;
    ui::Widget* shutter = nullptr;
    ui::Widget* logo = nullptr;
};

} // namespace torvask
