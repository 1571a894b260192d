// Shows the drift score, the multiplier with its fill bar, and the pop-up of a drift's bonuses.
#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Forward.h"
#include "race/scoring/DriftLadder.h"

#include <optional>

namespace torvask {

class DriftScoringUI : public Component {
public:
    /// Seconds of a fade that is given no duration.
    static constexpr float delay = 0.5f;

    explicit DriftScoringUI(ui::Widget& hud);

    /// The state of the multiplier ladder, which the score logic reads and writes too.
    DriftMultState scoreState = DriftMultState::Idle;

    void SetScore(int currentScore);
    void SetBonusScore(int currentScore);
    void ShowBonusScore();
    void HideBonusScore();
    void SetMultiplier(int multiplier);
    /// Pulses the multiplier and moves the ladder a step, for Increase and Downcrease.
    void AnimateScoreMultiplier(DriftMultState state);
    void SetScoreState(DriftMultState state) { scoreState = state; }
    void SetFillAmmount(float amount);

    void FadeIn(float duration = delay);
    void FadeOut(float duration = delay);
    /// How far the display is faded in. In a race with points on the board the score itself stays up, and only the
    /// ladder (the multiplier, its fill and the bonus) fades: the score is read between drifts too.
    void SetterWidget(float alpha);
    /// A wall took a chain at this multiplier: the ladder stays up, turns red and runs down to 1x.
    void ShowChainLost(int multiplier);

    void Reset();
    void Frame() override;

private:
    bool BonusIsOver() const;
    void Fade(float from, float to, float duration);
    void ShowAlpha();
    Routine PulseMultiplier(bool up);
    Routine RunDownLadder(int multiplier);

    ui::Widget& driftScore;
    ui::Label& score;
    ui::Label& multiplierTxt;
    ui::Widget& ladder;
    ui::Box& fillDrift;
    ui::Widget& comboScore;
    ui::Widget& pivotBonus;
    ui::Label& bonusLabel;

    std::optional<int> oldBonusScore;
    float bonusTimer = 0;
    bool isOn = false;
    float shown = 0;
    bool scored = false;
    bool chainLost = false;
    int ladderStep = 1; // what the ladder is at, while a lost chain is still running down
    Tween fade;
};

} // namespace torvask
