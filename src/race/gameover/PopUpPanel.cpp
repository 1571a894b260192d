/*
 * Runs one routine at a time for a game-over card, on real time, and fades the shared layer behind
 * it. Load must come first, because the other instance methods use the root and container it sets.
 */
#include "race/gameover/PopUpPanel.h"

#include "engine/ui/Ui.h"
#include "hub/GameManager.h"
#include "ui/panels/PanelManager.h"

namespace torvask {
namespace {

// Three times as wide and without height, so a collapsed card is a flat line that grows upright as
// it opens.
constexpr Vec2 scaleDown{3, 0};
constexpr float popSeconds = 0.2f;

ui::Widget& GameOverLayer()
{
    return *GameManager::instance->panel->twGameover;
}

} // namespace

void PopUpPanel::Load(const char* layout)
{
    root = &ui::Load(layout, GameOverLayer());
    container = &root->Get("Container");
    root->SetShown(false);
    CollapseAtOnce(*container);
}

void PopUpPanel::Show(Routine sequence)
{
    GameOverLayer().PlayForward();
    Play(std::move(sequence));
}

void PopUpPanel::Hide()
{
    GameOverLayer().PlayReverse();
    Play(Closing());
}

void PopUpPanel::Play(Routine sequence)
{
    // Without this, a closing sequence still in its waits would collapse a card that has just been
    // shown again.
    playing.Kill();
    playing = Routines::Start(std::move(sequence), {.owner = root, .time = TimeBase::Real});
}

Routine PopUpPanel::Closing()
{
    co_await Seconds(0.5f);
    root->PlayReverse();
    co_await Seconds(0.25f);
    container->TweenScale(scaleDown, popSeconds).SetRealTime();
}

void PopUpPanel::PopOpen(ui::Widget& widget)
{
    widget.TweenScale(1, popSeconds).SetRealTime();
}

void PopUpPanel::CollapseAtOnce(ui::Widget& widget)
{
    widget.scale = scaleDown;
}

} // namespace torvask
