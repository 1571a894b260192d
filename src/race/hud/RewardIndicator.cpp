/*
 * Shows the race's pick-up totals in three counters, and marks a pick-up with a swell and a flare
 * that a routine undoes half a second later.
 */
#include "race/hud/RewardIndicator.h"

#include "engine/ui/Widgets.h"

namespace torvask {

RewardIndicator::RewardIndicator(ui::Widget& hud)
    : counters{Bind(hud.Get("Credit")), Bind(hud.Get("Blitz")), Bind(hud.Get("SupplyDrop"))}
{
}

RewardIndicator::Counter RewardIndicator::Bind(ui::Widget& counter)
{
    return {counter, counter.Get<ui::Label>("Quantity"), counter.Get("Flare")};
}

void RewardIndicator::Reset()
{
    for (const Counter& counter : counters) {
        counter.quantity.SetText("0x");
        counter.pivot.TweenScale(1, 0.1f);
    }
}

void RewardIndicator::DoAnimationReward(RewardType type, int qty)
{
    // CustomBox has no counter, so it must leave before the type is used as an index into the
    // three.
    if (type == RewardType::CustomBox)
        return;
    const Counter& counter = counters[static_cast<std::size_t>(type)];
    counter.quantity.Format("{}x", qty);
    Routines::Start(Celebrate(counter), {.owner = this});
}

// Takes its counter by value, since the routine goes on after its caller has returned.
Routine RewardIndicator::Celebrate(Counter counter)
{
    counter.flare.TweenAlpha(1, 0.3f);
    counter.pivot.TweenScale(1.5f, 0.5f).SetEase(Ease::InOutBack);
    co_await Seconds(0.5f);
    counter.flare.TweenAlpha(0, 0.3f);
    counter.pivot.TweenScale(1, 0.3f);
}

} // namespace torvask
