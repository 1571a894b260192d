/*
 * Draws the score, multiplier ladder and bonus pop-up, and fades them according to the state of
 * the race. Setters write the labels, while routines and tweens play the pulses and the loss of a
 * chain. Frame reapplies the alpha and closes a bonus once it is over. The fade level in shown is
 * kept apart from the widgets' alpha, because ShowAlpha decides which of them follows it.
 * AnimateScoreMultiplier and HideBonusScore also change the player's score system, so they are
 * more than display calls.
 */
#include "race/hud/DriftScoringUI.h"

#include "engine/ui/Widgets.h"
#include "race/RaceContext.h"
#include "race/driving/PlayerHandler.h"
#include "race/hud/HudMotion.h"
#include "race/scoring/ComboSensor.h"
#include "race/scoring/PlayerScoreSystem.h"

namespace torvask {
namespace {

constexpr float pulseSeconds = 0.2f;
/// How long a bonus stays up after a wall drift has ended.
constexpr float wallBonusSeconds = 2;

} // namespace

DriftScoringUI::DriftScoringUI(ui::Widget& hud)
    : driftScore(hud.Get("DriftScore")), score(hud.Get<ui::Label>("Score")),
      multiplierTxt(hud.Get<ui::Label>("Multiplier")), ladder(hud.Get("DriftLadder")),
      fillDrift(hud.Get<ui::Box>("DriftFill")), comboScore(hud.Get("Bonus")), pivotBonus(hud.Get("BonusPivot")),
      bonusLabel(hud.Get<ui::Label>("BonusScore"))
{
}

void DriftScoringUI::Reset()
{
    // Killing RunDownLadder skips its last lines, so the red accent, the offset and chainLost are
    // restored here by hand. chainLost must be false before SetMultiplier, or the label would not
    // be written.
    Routines::KillOwnedBy(*this);
    fade.Kill();
    Tweens::Kill(multiplierTxt);
    scoreState = DriftMultState::Idle;
    scored = false;
    chainLost = false;
    multiplierTxt.Parent()->accent.reset();
    multiplierTxt.position = Vec2(0);
    SetterWidget(0);
    SetScore(0);
    SetMultiplier(1);
    SetFillAmmount(0);
    multiplierTxt.scale = Vec2(1);
    comboScore.SetActive(false);
    oldBonusScore.reset();
    bonusTimer = 0;
    isOn = false;
}

void DriftScoringUI::SetScore(int currentScore)
{
    score.Format("{:07}", currentScore);
    scored = currentScore > 0;
}

void DriftScoringUI::SetMultiplier(int multiplier)
{
    // The step is stored even while a lost chain runs down, so RunDownLadder can show the latest
    // one when it ends.
    ladderStep = multiplier;
    if (!chainLost)
        multiplierTxt.Format("{}x", multiplier);
}

void DriftScoringUI::SetFillAmmount(float amount)
{
    fillDrift.fillAmount = amount;
}

void DriftScoringUI::SetBonusScore(int currentScore)
{
    // An empty optional equals no number, so the first bonus is shown even when it is 0. Repeats
    // of the same amount do not restart the pop.
    if (oldBonusScore == currentScore)
        return;
    isOn = true;
    oldBonusScore = currentScore;
    bonusLabel.Format("+{:05}", currentScore);
    ShowBonusScore();
}

void DriftScoringUI::ShowBonusScore()
{
    // A collapse that is still running would hide the new bonus when it ends.
    Tweens::Kill(pivotBonus);
    comboScore.SetActive(true);
    pivotBonus.TweenScale(1.1f, pulseSeconds).OnComplete([this] { pivotBonus.TweenScale(1, pulseSeconds); });
}

void DriftScoringUI::HideBonusScore()
{
    Tweens::Kill(pivotBonus);
    pivotBonus.TweenScale(collapsedScale, pulseSeconds).OnComplete([this] { comboScore.SetActive(false); });
    // The score system's bonus is cleared along with the display.
    if (Hub().playerHandler)
        Hub().playerHandler->scoreSystem->ResetBonusScore();
    bonusLabel.SetText("");
    isOn = false;
    // Forgetting the amount lets the next bonus appear even if it is the same number.
    oldBonusScore.reset();
}

// Requires a player handler, which Frame checks before calling.
bool DriftScoringUI::BonusIsOver() const
{
    const PlayerHandler& car = *Hub().playerHandler;
    return car.scoreSystem->breakDrift || car.isIdling() ||
           (car.comboSensor->breakWallDrift() && bonusTimer > wallBonusSeconds);
}

void DriftScoringUI::Frame()
{
    // Runs before the early return, because the end of a race changes the result without any fade
    // being started.
    ShowAlpha();
    if (!RaceIsOn() || !Hub().playerHandler)
        return;
    if (isOn && BonusIsOver())
        HideBonusScore();
    // Starts again from zero only after the bonus has been hidden; a new amount does not restart
    // it.
    bonusTimer = isOn ? bonusTimer + Time::Delta() : 0;
}

void DriftScoringUI::AnimateScoreMultiplier(DriftMultState state)
{
    // PulseMultiplier uses the player handler without checking it, so the check belongs here.
    if (Hub().playerHandler && (state == DriftMultState::Increase || state == DriftMultState::Downcrease))
        Routines::Start(PulseMultiplier(state == DriftMultState::Increase), {.owner = this});
}

Routine DriftScoringUI::PulseMultiplier(bool up)
{
    scoreState = DriftMultState::Increase;
    if (up)
        Hub().playerHandler->scoreSystem->Increase();
    else
        Hub().playerHandler->scoreSystem->Decrease();
    multiplierTxt.TweenScale(1.2f, pulseSeconds).SetEase(Ease::OutExpo);
    co_await Seconds(pulseSeconds);
    multiplierTxt.TweenScale(1, pulseSeconds).SetEase(Ease::OutExpo);
    scoreState = DriftMultState::Drift;
}

void DriftScoringUI::FadeIn(float duration)
{
    Fade(0, 1, duration);
}

void DriftScoringUI::FadeOut(float duration)
{
    // What is already hidden must not flash up.
    Fade(driftScore.alpha > 0 ? 1 : 0, 0, duration);
}

void DriftScoringUI::Fade(float from, float to, float duration)
{
    // A longer fade the other way would outlast this one and undo it.
    fade.Kill();
    fade = Tweens::Between(*this, from, to, duration, [this](float alpha) { SetterWidget(alpha); })
               .SetEase(Ease::InOutQuad)
               .SetRealTime();
}

void DriftScoringUI::SetterWidget(float alpha)
{
    shown = alpha;
    ShowAlpha();
}

void DriftScoringUI::ShowAlpha()
{
    // With points in a running race the score is held at 1 and the ladder takes shown, or stays at
    // 1 while a lost chain plays. Otherwise driftScore takes shown and the ladder is set to 1.
    const bool scoreStaysUp = scored && RaceIsOn();
    driftScore.alpha = scoreStaysUp ? 1 : shown;
    ladder.alpha = scoreStaysUp && !chainLost ? shown : 1;
}

void DriftScoringUI::ShowChainLost(int multiplier)
{
    // At 1x there is no step to lose.
    if (multiplier <= 1 || !scored)
        return;
    Routines::Start(RunDownLadder(multiplier), {.owner = this, .time = TimeBase::Real});
}

// On real time, like the fades, so that it reads the same on a slowed car.
Routine DriftScoringUI::RunDownLadder(int multiplier)
{
    constexpr float stepSeconds = 0.12f;
    constexpr float holdSeconds = 0.7f;
    constexpr float jolt = 9;
    ui::Widget& box = *multiplierTxt.Parent();
    chainLost = true;
    box.accent = ui::NamedPaint("red");
    // From 3x it shows 3x, 2x and 1x at offsets 9, -9 and 9, for 0.36 seconds in all, and the hold
    // then brings the total to 1.06.
    for (int step = multiplier; step >= 1; --step) {
        multiplierTxt.Format("{}x", step);
        multiplierTxt.position = Vec2(step % 2 ? jolt : -jolt, 0);
        co_await Seconds(stepSeconds);
    }
    multiplierTxt.position = Vec2(0);
    co_await Seconds(holdSeconds);
    box.accent.reset();
    // Cleared before SetMultiplier, which leaves the label alone while this is set.
    chainLost = false;
    SetMultiplier(ladderStep);
}

} // namespace torvask
