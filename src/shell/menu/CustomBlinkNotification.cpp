/*
 * InitBlip asks the source once, and the badge then blinks or stays hidden until the next call.
 */
#include "shell/menu/CustomBlinkNotification.h"

#include "engine/ui/Widget.h"

namespace torvask {

CustomBlinkNotification::CustomBlinkNotification(ui::Widget& badge, std::function<bool()> source)
    : icon(badge), hasSomethingToClaim(std::move(source))
{
    HideBlip();
}

void CustomBlinkNotification::InitBlip()
{
    // The refresh has to come before the question, or the answer would rest on old data.
    if (refresh)
        refresh();
    if (GetNotif())
        stopBlip = false;
    else
        HideBlip();
}

void CustomBlinkNotification::HideBlip()
{
    stopBlip = true;
    icon->alpha = 0;
}

// Alpha is 1 at 0 s, 0 at 0.2 s and 1 again at 0.4 s.
void CustomBlinkNotification::Frame()
{
    // A triangle wave with a period of 0.4 s.
    if (!stopBlip && icon)
        icon->alpha = static_cast<float>(std::abs(std::fmod(5 * Time::Now(), 2) - 1));
}

} // namespace torvask
