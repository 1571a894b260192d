/*
 * Loads the start screen and the quit prompt, ties their buttons to the hub and registers how each
 * answers the back key. Each entry into the start state replays the logo's entrance, a routine of
 * timed tweens that belongs to this component.
 */
#include "shell/menu/StartScreen.h"

#include "engine/ui/Widgets.h"
#include "hub/GameManager.h"
#include "ui/audio/SoundSFX.h"
#include "ui/panels/PanelManager.h"
#include "ui/widgets/WidgetEffects.h"

namespace torvask {

void StartScreen::Created()
{
    GameManager& hub = Hub();
    ui::Widget& screen = ui::Load("shell/start", *hub.panel->twStartMenu);
    logo = &screen.Get<ui::Sprite>("Logo");
    screen.OnClick("StartGame", [&hub] { hub.StartGame(); });
    screen.OnClick("Quit", [&hub] { hub.Back(); });
    hub.panel->OnEnter(MenuState::Start, [this] { PlayTitleAnimation(); });

    ui::Widget& exitPrompt = ui::Load("shell/exit", *hub.panel->twExit);
    exitPrompt.OnClick("ExitGame", [&hub] { hub.ExitGame(); });
    exitPrompt.OnClick("StayOnGame", [&hub] { hub.StayOnGame(); });

    // The back key asks whether to quit, and on that prompt answers it as its Stay button does.
    hub.screens.Add(Screen{.state = MenuState::Start,
                           .back =
                               [&hub] {
                                   // Only the panels change here, with no wipe, so the start
                                   // screen's own state is kept.
                                   hub.CheckMenuState(MenuState::Exit);
                                   SoundSFX::PlayCancelSFXButton();
                                   return BackKey::Kept;
                               },
                           .wayBack = false,
                           .backFirst = true});
    hub.screens.Add(Screen{.state = MenuState::Exit,
                           .back =
                               [&hub] {
                                   hub.StayOnGame();
                                   SoundSFX::PlayCancelSFXButton();
                                   return BackKey::Left;
                               },
                           .wayBack = false});
}

void StartScreen::PlayTitleAnimation()
{
    // The logo starts far to the side, or the tween to {0, 0} would have no way to travel.
    logo->position.x = 2500;
    Routines::Start(TitleSequence(), {.owner = this});
}

Routine StartScreen::TitleSequence()
{
    // The effect object is a local of the routine and so lives on across the waits until the shine
    // has been started.
    const SpriteEffectManager startFX(*logo);
    co_await Seconds(0.25f);
    logo->TweenAlpha(1, 0.25f).SetEase(Ease::InFlash);
    startFX.DoFlashVFX(0.75f);
    logo->TweenPosition({0, 0}, 0.25f);
    // The logo grows to double size in 0.2 s and shrinks back from 0.25 s on, so the two tweens
    // don't overlap. The shine follows one second after the routine began.
    logo->TweenScale(2, 0.2f);
    co_await Seconds(0.25f);
    logo->TweenScale(1, 0.2f);
    co_await Seconds(0.5f);
    startFX.DoShineVFX();
}

} // namespace torvask
