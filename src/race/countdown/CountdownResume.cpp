/*
 * Shows the count that leads from the pause screen back to the race. One routine does the whole
 * sequence, and `counting` holds its id so that it can be refused a second start or be killed
 * midway.
 */
#include "race/countdown/CountdownResume.h"

#include "engine/ui/Widgets.h"
#include "hub/GameManager.h"
#include "race/audio/RaceSFX.h"
#include "ui/panels/PanelManager.h"

namespace torvask {

void CountdownResume::Created()
{
    widget = &ui::Load("race/resume", GameManager::instance->panel->Panel("twResume"));
    countdown = &widget->Get("Backing");
    countdownLabel = &widget->Get<ui::Label>("ResumeCount");
    HideCountdown();
}

void CountdownResume::ShowCountdown()
{
    // A repeated call leaves the running count alone, so two routines never write to the same
    // label.
    if (counting.IsRunning())
        return;
    widget->alpha = 1;
    counting = Routines::Start(CountDown(), {.owner = this, .time = TimeBase::Real});
}

void CountdownResume::HideCountdown()
{
    // Killed first, or the routine could show the digit again after it was hidden.
    counting.Kill();
    countdown->alpha = 0;
    widget->alpha = 0;
}

void CountdownResume::SetLabel(int num)
{
    countdownLabel->SetNumber(num);
}

// Real time: this runs while the pause screen still holds the time scale at 0.
Routine CountdownResume::CountDown()
{
    GameManager& hub = *GameManager::instance;
    hub.HidePauseScreen();
    for (int count = 3; count > 0; --count) {
        SetLabel(count);
        countdown->alpha = 1;
        RaceSFX::Play(RaceSound::Countdown);
        co_await Seconds(0.9f);
        countdown->alpha = 0;
        // 0.9 seconds shown and 0.1 hidden make one second a digit, three in all.
        co_await Seconds(0.1f);
    }
    hub.ResumeGameScreenTime(0.25f);
    co_await Seconds(0.25f);
    hub.HidePauseScreen();
    hub.SetRaceSoundPaused(false);
    // Comes last because it kills `counting`, which is this very routine.
    HideCountdown();
}

} // namespace torvask
