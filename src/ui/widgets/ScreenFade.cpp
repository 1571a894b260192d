#include "ui/widgets/ScreenFade.h"

#include "engine/ui/Widgets.h"
#include "hub/GameManager.h"
#include "ui/panels/PanelManager.h"

namespace torvask {

void ScreenFade::Created()
{
    panel = &Hub().panel->Panel("Wipe");
    shutter = &panel->Get("Shutter");
    logo = &panel->Get("Logo");
}

void ScreenFade::Fade(ScrollDirection direction, float duration)
{
    Fade(true);
    shutter->SetWidth(RectWidth());
    const float end = SignOf(direction) * RectWidth();
    const auto slide = [this](float x) {
        shutter->position.x = x;
        logo->position.x = -x; // stands still, and is uncovered by the shutter
    };
    slide(-end);
    // The next wipe may start just before this one has left the screen.
    Tweens::Kill(*this);
    Tweens::Between(*this, -end, end, duration, slide).SetEase(Ease::Linear).SetRealTime().OnComplete([this] {
        Fade(false);
    });
}

void ScreenFade::Fade(bool value)
{
    panel->alpha = value ? 1 : 0;
    panel->SetActive(value);
}

float ScreenFade::RectWidth() const
{
    return 1.75f * panel->Size().x;
}

} // namespace torvask
