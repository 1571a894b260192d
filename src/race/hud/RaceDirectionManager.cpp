/*
 * Shows a bend's sign by swapping its picture and scaling it up, then takes it down by a timer.
 * Show first cancels the previous sign's timer, which would otherwise close the new one early.
 */
#include "race/hud/RaceDirectionManager.h"

#include "engine/ui/Widgets.h"

namespace torvask {
namespace {

constexpr std::string_view hideTag = "Hide";
constexpr float shownSeconds = 3;

} // namespace

RaceDirectionManager::RaceDirectionManager(ui::Widget& hud)
    : pivot(hud.Get("BendSign")),
      arrow(hud.Get<ui::Sprite>("BendArrow")), signs{hud.Get<ui::Sprite>("EasyBend").GetTexture(),
                                                     hud.Get<ui::Sprite>("MediumBend").GetTexture(),
                                                     hud.Get<ui::Sprite>("HardBend").GetTexture(), nullptr}
{
}

void RaceDirectionManager::Show(RaceDirection direction)
{
    Tweens::Kill(hideTag);
    Hide();
    // The right-hand bends follow the left-hand ones and Straight in the same order.
    arrow.SetTexture(signs[static_cast<std::size_t>(direction) % signs.size()]);
    // Only right-hand bends are mirrored: direction 5 takes picture 5 % 4 = 1, the medium bend,
    // and lies above Straight's 3.
    if (direction != RaceDirection::Straight)
        arrow.flipX = direction > RaceDirection::Straight;
    // The empty tween serves as a timer that can be cancelled by its tag.
    pivot.TweenScale(1, 0.2f).SetEase(Ease::InBounce).OnComplete([this] {
        Tweens::Progress(*this, shownSeconds, [](float) {}).SetId(hideTag).OnComplete([this] { Hide(); });
    });
}

void RaceDirectionManager::Hide()
{
    pivot.TweenScale({5, 0}, 0.1f).SetEase(Ease::InFlash);
}

} // namespace torvask
