// Applies the race type's rule once a frame, shows its progress on the HUD, and ends the race as won or lost.
#pragma once

#include "data/HarluneConstantVariable.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "race/flow/RaceRules.h"

namespace torvask {

namespace ui {
class Widget;
}

class DuelBarsManager;
class FreestyleDownhillManager;
class OutrunBarsManager;
class TougeBarsManager;

class Positioning : public Component, public RaceProgress {
public:
    static constexpr float distanceOutrun = HarluneConstantVariable::distanceOutrun;

    // The HUD fills these in.
    Handle<FreestyleDownhillManager> freestyleDownhillManager;
    Handle<OutrunBarsManager> outrunBarsManager;
    Handle<DuelBarsManager> duelBarsManager;
    Handle<TougeBarsManager> tougeBarsManager;
    ui::Widget* positioningWidget = nullptr;
    ui::Widget* freestyleDownhill = nullptr;
    ui::Widget* outrun = nullptr;
    ui::Widget* duel = nullptr;
    ui::Widget* touge = nullptr;

    int totalDriftScorePlayer() const;
    float totalDriftScoreRival() const;
    int biggestChainDrift() const;
    int avoidCrashes() const;
    int driftScoreTarget() const;
    DriftScores Scores() const { return {totalDriftScorePlayer(), totalDriftScoreRival(), driftScoreTarget()}; }

    void Init();
    void CheckRaceStatus();
    void PlayWin();
    void PlayLose();
    /// Ends the race as lost, unless it already is, without counting it.
    void GameOver();

    void FadeIn(float duration = 0.3f);
    void FadeOut(float duration = 0.3f);
    void ToggleFreestyle(bool value);

private:
    void ShowProgress(RaceType rule);
    void ShowPosition(RaceType rule);
    void Run(Routine sequence, TimeBase time);
    Routine WinSequence();
    Routine LoseSequence();
};

} // namespace torvask
