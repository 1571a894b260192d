/*
 * Moves the first child by an offset that drags, the wheel and a glide all change. Arrange applies
 * the offset to the child's cell, and Draw shows it as an indicator. Releasing a finger or turning
 * the wheel starts the animation, and Animate carries the speed on until it is spent.
 */
#include "engine/ui/ScrollView.h"

#include "engine/ui/Key.h"
#include "engine/ui/Painter.h"

namespace torvask::ui {
namespace {

/// The share of a glide's speed that is left after a frame.
constexpr float friction = 0.92f;
// A glide slower than this many units a second stops.
constexpr float slowest = 10;
// About how far one notch of the wheel scrolls in all, spread over the glide.
constexpr float unitsPerNotch = 90;
/// How much a drag's newest frame counts toward the speed it is let go at.
constexpr float recency = 0.4f;
constexpr float indicatorWidth = 4;

} // namespace

bool ScrollView::ReadKey(const Key& key)
{
    return key.Into("direction", direction, {"row", "column"}) || Control::ReadKey(key);
}

// Content 900 long, placed 20 from the edge in a view of 400, gives 900 + 40 - 400 = 540.
float ScrollView::Range() const
{
    if (Children().empty())
        return 0;
    // The content's own offset from the edge is kept as a margin at both ends.
    const Widget& content = *Children().front();
    return std::max(content.Size()[Along()] + 2 * std::abs(content.position[Along()]) - Size()[Along()], 0.0f);
}

void ScrollView::SetOffset(float value)
{
    offset = std::clamp(value, 0.0f, Range());
    velocity = 0;
}

// With a view from 100 to 500 and a widget from 480 to 560, the offset grows by 60. A widget that
// sticks out at both ends is aligned by its lower coordinate.
void ScrollView::ScrollTo(const Widget& inside)
{
    const Rect view = ScreenRect();
    const Rect wanted = inside.ScreenRect();
    const float before = std::min((wanted.position - view.position)[Along()], 0.0f);
    const float after = std::max((wanted.Max() - view.Max())[Along()], 0.0f);
    SetOffset(Offset() + (before < 0 ? before : after));
}

void ScrollView::Arrange(Place& place) const
{
    if (!Children().empty())
        SetCell(*Children().front(),
                {direction == Direction::Row ? Vec2(-Offset(), 0) : Vec2(0, Offset()), place.size});
}

void ScrollView::Draw(Painter& painter) const
{
    Control::Draw(painter);
    const float range = Range();
    if (range <= 0)
        return;
    const Vec2 size = painter.Size();
    // A view of 400 with a range of 1200 gives a share of 0.25: an indicator 100 long, which runs
    // from 300 to 400 at the far end.
    const float share = size[Along()] / (size[Along()] + range);
    const float from = Offset() * share;
    const float to = from + size[Along()] * share;
    const Color ink = painter.Resolve(painter.GetPlace().accent) * Color(1, 1, 1, 0.7f);
    if (direction == Direction::Row)
        painter.Quad(painter.Brush(), {{from, 0}, {}, ink}, {{to, indicatorWidth}, {}, ink});
    else
        painter.Quad(painter.Brush(), {{size.x - indicatorWidth, size.y - to}, {}, ink},
                     {{size.x, size.y - from}, {}, ink});
}

bool ScrollView::Animate()
{
    const bool fading = Control::Animate();
    if (held || std::abs(velocity) < slowest)
        return fading;
    // Starting from the clamped Offset keeps the raw value from piling up beyond the ends.
    offset = Offset() + velocity * Time::RealDelta();
    velocity *= friction;
    return true;
}

void ScrollView::FingerDown(Vec2 point)
{
    lastPoint = point;
    velocity = 0;
    held = true;
}

void ScrollView::FingerMoved(Vec2 point)
{
    const float step = (std::exchange(lastPoint, point) - point)[Along()];
    offset = Offset() + step;
    // Blending evens out jerky frames: a speed of 100 and a newest frame at 600 give 300.
    velocity = Lerp(velocity, step / Time::RealDelta(), recency);
}

void ScrollView::FingerUp(bool)
{
    held = false;
    StartAnimating();
}

void ScrollView::Wheel(float notches)
{
    // The frames of a glide add up to 1 / (1 - friction) times the first, so this factor makes
    // them total about 90 a notch. At 60 frames a second that is 432 units a second, or 7.2 in the
    // first frame.
    velocity -= notches * unitsPerNotch * (1 - friction) / Time::RealDelta();
    StartAnimating();
}

} // namespace torvask::ui
