/*
 * Alternates between a timed rest at the label's zero position and a pass that ends a set distance
 * beyond the parent's width.
 */
#include "ui/widgets/MarqueeText.h"

#include "engine/ui/Widget.h"

namespace torvask {

MarqueeText::MarqueeText(ui::Widget& text) : label(text) {}

void MarqueeText::ResetPosition()
{
    if (label)
        label->position = {};
    resting = true;
    timer = 0;
}

void MarqueeText::Frame()
{
    if (!inited || !label)
        return;
    if (resting) {
        // Tested before the time is added, so even a zero delay rests for one frame.
        resting = timer < delay;
        timer += Time::Delta();
        return;
    }
    label->position.x += SignOf(direction) * scrollSpeed * Time::Delta() * 100;
    if (std::abs(label->position.x) > label->Parent()->Size().x + offsetX)
        ResetPosition();
}

} // namespace torvask
