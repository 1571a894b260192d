// Shows the drift score, the multiplier with its fill bar, and the pop-up of a drift's bonuses.
#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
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
    void SetterWidget(float alpha);

    void Reset();
    void Frame() override;

private:
    bool BonusIsOver() const;
    void Fade(float from, float to, float duration);
    Routine PulseMultiplier(bool up);

    ui::Widget& driftScore;
    ui::Label& score;
    ui::Label& multiplierTxt;
    ui::Box& fillDrift;
    ui::Widget& comboScore;
    ui::Widget& pivotBonus;
    ui::Label& bonusLabel;

    std::optional<int> oldBonusScore;
    float bonusTimer = 0;
    bool isOn = false;
};

} // namespace torvask
