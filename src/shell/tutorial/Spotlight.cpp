/*
 * Builds the shade from five rectangles that together fill the screen, the middle one being the
 * window.
 */
#include "shell/tutorial/Spotlight.h"

#include "engine/input/Input.h"
#include "engine/ui/Widget.h"

namespace torvask {
namespace {

/// Pieces that met inside a pixel would show a seam.
Vec2 OnWholePixel(Vec2 point)
{
    return glm::round(point * Input::PixelsPerUnit()) / Input::PixelsPerUnit();
}

} // namespace

void Spotlight::Dim(float seconds)
{
    // An empty window at the top left leaves the whole screen to "Below".
    Aim({}, 0);
    shade.TweenAlpha(0, 1, seconds).SetEase(Ease::InQuad).SetRealTime();
}

void Spotlight::Aim(Rect window, float openness)
{
    const Vec2 screen = Input::ScreenSize();
    const Vec2 low = OnWholePixel(window.position);
    const Vec2 high = OnWholePixel(window.position + window.size);
    // On a screen of 100 by 60, a window at (20, 10) of size (30, 20) puts "Left" at x 0 to 20 and
    // "Right" at 50 to 100, both from y 10 to 30.
    Cover("Above", {0, 0}, {screen.x, low.y});
    Cover("Left", {0, low.y}, {low.x, high.y});
    Cover("Window", low, high);
    Cover("Right", {high.x, low.y}, {screen.x, high.y});
    Cover("Below", {0, high.y}, screen);
    shade.Get("Window").alpha = 1 - openness;
}

void Spotlight::Cover(const char* piece, Vec2 from, Vec2 to)
{
    ui::Widget& widget = shade.Get(piece);
    // Widget positions count upward, hence the sign.
    widget.position = {from.x, -from.y};
    widget.SetSize(to - from);
}

} // namespace torvask
