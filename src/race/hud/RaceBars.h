// The progress read-out of each race type. Positioning shows the one that fits, and feeds it every frame.
#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"
#include "engine/ui/Paint.h"

namespace torvask {

/// Writes seconds as "1:23.500". A time below zero reads as zero.
void WriteStopwatch(ui::Label& label, float time);

/// What the bars of the races against a rival share: a slider and the position badge.
class StandingBars : public Component {
public:
    explicit StandingBars(ui::Widget& bars);

    void UpdatePosition(int pos);
    void DoAnimationStanding();

protected:
    void InitStanding();
    /// Moves the slider a little of the way to `target`.
    void Approach(float target);

    int latestPos = 2;

private:
    void WritePosition(std::string_view suffix);
    Routine PulseStanding();

    ui::Slider& progressSlider;
    ui::Widget& standingPos;
    ui::Label& posLabel;
    ui::Label& posDetailLabel;
};

class DuelBarsManager : public StandingBars {
public:
    explicit DuelBarsManager(ui::Widget& bars);

    void Init();
    /// In percent.
    void SetProgress(double progress);

private:
    ui::Label& progressLabel;
};

class TougeBarsManager : public DuelBarsManager {
public:
    explicit TougeBarsManager(ui::Widget& bars);

    void Init();
    void SetRivalScore(int rivalScore);

private:
    ui::Label& rivalScoreLabel;
};

class OutrunBarsManager : public StandingBars {
public:
    explicit OutrunBarsManager(ui::Widget& bars);

    void Init();
    void SetDistance(float dist);
    void SetOutrunStopwatch(float time) { WriteStopwatch(stopwatchLabel, time); }
    /// The stopwatch turns red while the race is close to being lost on time.
    void WarnOfTimeLimit(bool near);

private:
    ui::Label& distance;
    ui::Label& stopwatchLabel;
    ui::Paint stopwatchColor;
};

class FreestyleDownhillManager : public Component {
public:
    explicit FreestyleDownhillManager(ui::Widget& bars);

    void Init();
    void SetStopwatchLabel(float time) { WriteStopwatch(stopwatchLabel, time); }

private:
    ui::Label& stopwatchLabel;
};

/// The chevrons that stream along a bar, as fast as the car goes.
class SliderParticle : public Component {
public:
    explicit SliderParticle(ui::Widget& bars);

    void LateFrame() override;

private:
    ui::Sprite& stream;
};

} // namespace torvask
