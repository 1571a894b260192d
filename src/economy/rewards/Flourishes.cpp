/*
 * Tween helpers for opening, collapsing, popping and bursting widgets. Each starts its tweens and
 * returns at once; only Open and Collapse hand the tween back for the caller to ease or chain.
 */
#include "economy/rewards/Flourishes.h"

#include "engine/ui/Widget.h"

#include <cmath>

namespace torvask {

Tween Open(ui::Widget& widget, float seconds)
{
    return widget.TweenScale(1, seconds);
}

Tween Collapse(ui::Widget& widget, float seconds)
{
    return widget.TweenScale(collapsed, seconds);
}

void Pop(ui::Widget& widget, float scale, float seconds)
{
    widget.scale = Vec2(scale);
    widget.TweenScale(1, seconds).SetEase(Ease::OutBack);
}

// Steps of the golden angle scatter evenly, and leave the game's random numbers alone.
void Burst(ui::Widget& burst, int sparks)
{
    // Sparks of an earlier burst are never removed when they fade out, only here.
    burst.DestroyClones();
    const ui::Widget& model = burst.Get("Spark");
    for (int index = 0; index < sparks; ++index) {
        const float degrees = 137.5f * static_cast<float>(index);
        // Runs from 0.45 to just under 1: index 1 gives 0.6535, and index 3 wraps 1.11 to 0.11 and
        // gives 0.5105.
        const float reach = 0.45f + 0.55f * std::fmod(0.37f * static_cast<float>(index), 1.0f);
        const Vec2 direction(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
        const float seconds = 0.5f + 0.7f * reach;
        ui::Widget& spark = model.Clone();
        spark.rotation = degrees;
        // Half of the size, as sparks fly from the centre.
        spark.TweenPosition(direction * burst.Size() * (reach / 2), seconds).SetEase(Ease::OutCubic);
        spark.TweenScale(0.3f, seconds).SetEase(Ease::InQuad);
        spark.TweenAlpha(0, seconds).SetEase(Ease::InCubic);
    }
}

} // namespace torvask
