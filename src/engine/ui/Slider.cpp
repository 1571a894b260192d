/*
 * Keeps one value in step with the widgets that show it, whether it comes from a layout, from code
 * or from a finger.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/Key.h"

namespace torvask::ui {

void Slider::SetValue(float newValue)
{
    value = Clamp01(newValue);
    if (fill)
        fill->fillAmount = value;
    if (thumb)
        thumb->anchor.x = value;
}

bool Slider::ReadKey(const Key& key)
{
    return key.Into("value", value) || key.Into("steps", steps) || Control::ReadKey(key);
}

void Slider::Refresh()
{
    // Runs after the children are built. SetValue then clamps the value that ReadKey stored as
    // written and shows it.
    fill = dynamic_cast<Box*>(Find("Fill"));
    thumb = Find("Thumb");
    SetValue(value);
}

void Slider::FingerMoved(Vec2 point)
{
    float chosen = Clamp01(ToLocal(point).x / Size().x);
    if (steps >= 2) {
        // Five steps leave four gaps: 0.6 becomes 2.4, rounds to 2 and gives 0.5.
        const auto gaps = static_cast<float>(steps - 1);
        chosen = std::round(chosen * gaps) / gaps;
    }
    if (chosen == value)
        return;
    SetValue(chosen);
    if (onChange)
        onChange(value);
}

void Slider::FingerUp(bool)
{
    if (onRelease)
        onRelease();
}

} // namespace torvask::ui
