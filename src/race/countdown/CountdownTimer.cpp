/*
 * Counts seconds down on a label while a ring empties and refills. `Show` sets the count and fades
 * the widget in but leaves the state idle; the count moves only after `Init`, which must follow
 * `Show` because `Show` resets the state.
 */
#include "race/countdown/CountdownTimer.h"

#include "engine/ui/Widgets.h"

namespace torvask {

CountdownTimer::CountdownTimer(ui::Widget& widget)
    : container(widget), progress(widget.Get<ui::Sprite>("Progress")), countLabel(widget.Get<ui::Label>("Count"))
{
    container.alpha = 0;
}

void CountdownTimer::Show(float seconds)
{
    // Ends a fade-out left from an earlier count, which would otherwise work against the new
    // fade-in.
    Reset();
    second = seconds;
    progress.fillAmount = 1;
    countLabel.Format("{}", seconds);
    container.TweenAlpha(1, 1);
}

void CountdownTimer::Reset()
{
    Tweens::Kill(container);
    container.alpha = 0;
    state = CountdownState::Idle;
    tickProgress = 0;
}

void CountdownTimer::Frame()
{
    if (state != CountdownState::Countdown)
        return;
    if (second > 0) {
        second -= Time::Delta();
        // Rounded to the nearest: 2.6 seconds left show as 3.
        countLabel.SetNumber(RoundToInt(second));
    }
    if (tickProgress > 1) {
        tickProgress = 0;
        progress.fillAmount = 1;
    } else {
        tickProgress += Time::Delta();
        progress.fillAmount = Clamp01(progress.fillAmount - tickProgress);
    }
    if (second <= 0) {
        container.TweenAlpha(0, 1);
        // Going idle here makes the fade-out start only once.
        state = CountdownState::Idle;
    }
}

} // namespace torvask
