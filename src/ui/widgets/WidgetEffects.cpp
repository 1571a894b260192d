/*
 * Starts tweens on borrowed widgets. The effect classes keep plain references, so they must not be
 * used once the widget is gone.
 */
#include "ui/widgets/WidgetEffects.h"

#include "engine/ui/Widgets.h"
#include "platform/Browser.h"

namespace torvask {

namespace {

constexpr float moveSeconds = 0.25f;

void Decay(ui::Sprite& sprite, float& effect, float seconds)
{
    // Jumps to full strength, whatever was left of an earlier effect.
    effect = 1;
    Tweens::Field(sprite, effect, 0.0f, seconds).SetEase(Ease::OutQuint);
}

} // namespace

void SpriteEffectManager::DoShineVFX() const
{
    Decay(sprite, sprite.shine, 1);
}

void SpriteEffectManager::DoFlashVFX(float duration) const
{
    Decay(sprite, sprite.flash, duration);
}

UIMover::UIMover(ui::Widget& mover, Vec2 place, ui::Widget& panel) : widget(mover), targetPos(place), targetPanel(panel)
{
    widget.position = {};
}

void UIMover::MovePosition(bool value) const
{
    if (!value) {
        targetPanel.TweenAlpha(0, moveSeconds);
        widget.TweenPosition({}, moveSeconds);
        return;
    }
    // The panel fades in after the slide, so it is fully shown at 0.5 s. A Handle is captured
    // because the panel may be destroyed before the slide ends.
    widget.TweenPosition(targetPos, moveSeconds).OnComplete([panel = Handle(&targetPanel)] {
        if (panel)
            panel->TweenAlpha(1, moveSeconds);
    });
}

void MakeURLButton(ui::Button& button, std::string url)
{
    button.onClick = [url = std::move(url)] { OpenUrl(url); };
}

} // namespace torvask
