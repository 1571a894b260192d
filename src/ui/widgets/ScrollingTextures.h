// Three ways to scroll the picture inside a sprite, on game time.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"
#include "ui/widgets/ScrollDirection.h"

namespace torvask {

/// Always runs, by `speed` times (x, y) pictures a second.
class TexturePannerUI : public Component {
public:
    TexturePannerUI(ui::Sprite& sprite, int x, int y, float speed);

    void Frame() override;

protected:
    Handle<ui::Sprite> texture;

private:
    Vec2 velocity;
};

/// Always runs, sideways.
class InfiniteScrollingTexture : public TexturePannerUI {
public:
    InfiniteScrollingTexture(ui::Sprite& sprite, ScrollDirection direction, float speed)
        : TexturePannerUI(sprite, direction == ScrollDirection::Left ? 1 : -1, 0, speed)
    {
    }
};

/// Runs between Init and End.
class Scrolling2DTexture : public InfiniteScrollingTexture {
public:
    Scrolling2DTexture(ui::Sprite& sprite, ScrollDirection direction, float speed);

    void Init() { running = true; }
    /// Puts the picture back where it first was.
    void End();

    void Frame() override;

private:
    Vec2 initial;
    bool running = false;
};

} // namespace torvask
