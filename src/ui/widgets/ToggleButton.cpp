/*
 * Sets a toggle's state and pops the matching child up to 1.2 and back, 0.05 s each way.
 */
#include "ui/widgets/ToggleButton.h"

#include "engine/ui/Button.h"

namespace torvask {

ToggleButton::ToggleButton(ui::Toggle& widget, std::function<void()> onToggle) : toggle(&widget)
{
    // The callback keeps a copy, which is just a pointer, so this object may go while the toggle
    // stays.
    toggle->onChange = [self = *this, onToggle = std::move(onToggle)](bool on) {
        self.Switch(on);
        if (onToggle)
            onToggle();
    };
}

void ToggleButton::Switch(bool value) const
{
    constexpr float seconds = 0.05f;
    toggle->SetOn(value);
    ui::Widget& shown = toggle->Get(value ? "On" : "Off");
    // Real time: the pause menu has switches too.
    shown.TweenScale(1.2f, seconds).SetEase(Ease::Linear).SetRealTime().OnComplete([&shown] {
        shown.TweenScale(1, seconds).SetEase(Ease::InBack).SetRealTime();
    });
}

} // namespace torvask
