/*
 * Holds the start countdown's widgets and offers small steps to fade and scale them; the order and
 * timing come from the caller. The digit and the start shape are animated separately, inside a
 * container that is played forward or in reverse.
 */
#include "race/countdown/StartRaceManager.h"

#include "engine/ui/Widgets.h"
#include "hub/GameManager.h"
#include "ui/panels/PanelManager.h"

namespace torvask {

void StartRaceManager::Created()
{
    twContainer = &ui::Load("race/countdown", *GameManager::instance->panel->twStartRace);
    countdownPos = &twContainer->Get("Digit");
    countdown = &twContainer->Get<ui::Label>("StartCount");
    startShape = &twContainer->Get("StartShape");
    // Needs all the widget pointers above, so it comes last.
    init();
}

void StartRaceManager::init()
{
    twContainer->PlayReverse();
    for (ui::Widget* widget : {countdownPos, startShape}) {
        // A tween still running would overwrite the alpha and scale set next.
        Tweens::Kill(*widget);
        widget->alpha = 0;
        widget->scale = Vec2(1);
    }
}

void StartRaceManager::Toggle(bool value)
{
    twContainer->Play(value);
}

void StartRaceManager::SetCountdownLabel(int count)
{
    countdown->SetNumber(count);
}

void StartRaceManager::CountdownFade(float start, float end, float duration)
{
    countdownPos->TweenAlpha(start, end, duration).SetRealTime();
}

void StartRaceManager::ScaleCountdown(float target, float duration)
{
    // A duration of 0 sets the scale within this call, so a tween asked for right after it starts
    // from the new size.
    if (duration > 0)
        countdownPos->TweenScale(target, duration).SetRealTime();
    else
        countdownPos->scale = Vec2(target);
}

void StartRaceManager::ShapeFade(float start, float end, float duration)
{
    startShape->TweenAlpha(start, end, duration).SetEase(Ease::InOutQuad).SetRealTime();
}

void StartRaceManager::ScaleStartRace(float target, float duration)
{
    startShape->TweenScale(target, duration).SetEase(Ease::InOutQuad).SetRealTime();
}

} // namespace torvask
