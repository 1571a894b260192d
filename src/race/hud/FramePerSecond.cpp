/*
 * Twice a second, turns the growth of the drawn-frame counter into a rate and colors it by speed.
 */
#include "race/hud/FramePerSecond.h"

#include "engine/ui/Widgets.h"

namespace torvask {
namespace {

Color ColorOfRate(int rate)
{
    if (rate < 10)
        return {1, 0, 0, 1};
    return rate < 30 ? Color(1, 235 / 255.0f, 4 / 255.0f, 1) : Color(0, 1, 0, 1);
}

} // namespace

void FramePerSecond::Frame()
{
    if (++frames < RoundToInt(updateInterval / Time::frameSeconds))
        return;
    frames = 0;
    const std::int64_t drawn = ui::Ui::FramesDrawn();
    // With 15 more frames drawn in 0.5 seconds the rate is 30, which shows green.
    const auto rate = static_cast<int>(static_cast<float>(drawn - std::exchange(drawnBefore, drawn)) / updateInterval);
    label.Format("{}.00 FPS", rate);
    label.color = ColorOfRate(rate);
}

} // namespace torvask
