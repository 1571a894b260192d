/*
 * Sets a sprite's picture offset from the clock rather than adding to it each frame: at 0.25
 * pictures a second, time 10 gives 2.5 turns, shown as 0.5.
 */
#include "ui/widgets/ScrollingTextures.h"

#include "engine/ui/Widgets.h"

namespace torvask {

TexturePannerUI::TexturePannerUI(ui::Sprite& sprite, int x, int y, float speed)
    : texture(sprite), velocity(Vec2(x, y) * speed)
{
}

void TexturePannerUI::Frame()
{
    // The picture repeats, so whole turns are dropped before they cost precision.
    if (texture)
        texture->uv.position = glm::fract(glm::dvec2(velocity) * Time::Now());
}

Scrolling2DTexture::Scrolling2DTexture(ui::Sprite& sprite, ScrollDirection direction, float speed)
    : InfiniteScrollingTexture(sprite, direction, speed), initial(sprite.uv.position)
{
}

void Scrolling2DTexture::End()
{
    running = false;
    if (texture)
        texture->uv.position = initial;
}

void Scrolling2DTexture::Frame()
{
    // The clock runs on while this is stopped, so the next Init resumes where the clock is, not at
    // the initial offset.
    if (running)
        TexturePannerUI::Frame();
}

} // namespace torvask
