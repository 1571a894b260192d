/*
 * Writes the progress read-outs of the race types. The bars for races against a rival build on
 * StandingBars, which eases a slider towards its target and remembers the last valid position.
 * That position also gives the Outrun distance its sign, so UpdatePosition should run before
 * SetDistance in a frame.
 */
#include "race/hud/RaceBars.h"

#include "data/HarluneConstantVariable.h"
#include "engine/ui/Widgets.h"
#include "race/RaceContext.h"
#include "race/driving/PlayerHandler.h"

namespace torvask {
namespace {

constexpr float sliderRate = 3;
constexpr float pulseSeconds = 0.25f;
/// The car's speed at which the chevrons stream at one picture a second.
constexpr float streamSpeed = 10;

} // namespace

// Parts are cut, not rounded, so the thousandths stop at 999. For 83.5 seconds, 83 / 60 = 1, 83 %
// 60 = 23 and the rest is 500. Minutes run on past 59.
void WriteStopwatch(ui::Label& label, float time)
{
    time = std::max(time, 0.0f);
    const auto seconds = static_cast<int>(time);
    label.Format("{}:{:02}.{:03}", seconds / 60, seconds % 60, static_cast<int>(std::fmod(time, 1.0f) * 1000));
}

StandingBars::StandingBars(ui::Widget& bars)
    : progressSlider(bars.Get<ui::Slider>("Slider")), standingPos(bars.Get("Standing")),
      posLabel(bars.Get<ui::Label>("Position")), posDetailLabel(bars.Get<ui::Label>("Suffix"))
{
}

void StandingBars::InitStanding()
{
    progressSlider.SetValue(0);
    latestPos = 2;
    WritePosition("nd");
}

void StandingBars::Approach(float target)
{
    // Covers a share of the remaining gap each frame, 3 / 60 or a twentieth at 60 frames a second,
    // so the slider slows as it nears the target.
    progressSlider.SetValue(Lerp(progressSlider.Value(), target, sliderRate * Time::Delta()));
}

void StandingBars::UpdatePosition(int pos)
{
    // An unchanged position must not restart the pulse. Anything but 1 or 2 is ignored, which
    // keeps latestPos to those two.
    if (pos == latestPos || (pos != 1 && pos != 2))
        return;
    latestPos = pos;
    WritePosition(pos == 1 ? "ST" : "ND");
    DoAnimationStanding();
}

void StandingBars::WritePosition(std::string_view suffix)
{
    posLabel.Format("{:02}", latestPos);
    posDetailLabel.SetText(suffix);
    // The whole bar takes the colour of leading or of trailing.
    standingPos.Parent()->accent = ui::NamedPaint(latestPos == 1 ? "cyan" : "magenta");
}

void StandingBars::DoAnimationStanding()
{
    Routines::Start(PulseStanding(), {.owner = this});
}

Routine StandingBars::PulseStanding()
{
    standingPos.TweenScale(1.25f, pulseSeconds);
    co_await Seconds(pulseSeconds);
    standingPos.TweenScale(1, pulseSeconds);
}

DuelBarsManager::DuelBarsManager(ui::Widget& bars) : StandingBars(bars), progressLabel(bars.Get<ui::Label>("Progress"))
{
}

void DuelBarsManager::Init()
{
    progressLabel.Fill(0);
    InitStanding();
}

void DuelBarsManager::SetProgress(double progress)
{
    // As a float, so that a value rounded in single precision keeps its one decimal.
    const auto percent = static_cast<float>(progress);
    progressLabel.Fill(percent);
    Approach(percent / 100);
}

TougeBarsManager::TougeBarsManager(ui::Widget& bars)
    : DuelBarsManager(bars), rivalScoreLabel(bars.Get<ui::Label>("RivalScore/Value"))
{
}

// Hides DuelBarsManager's Init rather than overriding it, so a call through the base type leaves
// the rival's score as it was.
void TougeBarsManager::Init()
{
    DuelBarsManager::Init();
    SetRivalScore(0);
}

void TougeBarsManager::SetRivalScore(int rivalScore)
{
    rivalScoreLabel.SetNumber(rivalScore);
}

OutrunBarsManager::OutrunBarsManager(ui::Widget& bars)
    : StandingBars(bars), distance(bars.Get<ui::Label>("Distance")),
      stopwatchLabel(bars.Get<ui::Label>("Stopwatch/Value")), stopwatchColor(stopwatchLabel.color)
{
}

void OutrunBarsManager::Init()
{
    distance.SetText("0");
    stopwatchLabel.SetText("-");
    WarnOfTimeLimit(false);
    InitStanding();
}

void OutrunBarsManager::WarnOfTimeLimit(bool near)
{
    static const ui::Paint warning = ui::NamedPaint("red");
    stopwatchLabel.color = near ? warning : stopwatchColor;
}

void OutrunBarsManager::SetDistance(float dist)
{
    const auto gap = static_cast<int>(dist);
    // A lead shows as positive and a deficit as negative: 35.7 reads 35 in first place and -35 in
    // second. The slider takes the gap without that change of sign.
    distance.SetNumber(latestPos == 1 ? gap : -gap);
    Approach(dist / HarluneConstantVariable::distanceOutrun);
}

FreestyleDownhillManager::FreestyleDownhillManager(ui::Widget& bars)
    : stopwatchLabel(bars.Get<ui::Label>("Stopwatch/Value"))
{
}

void FreestyleDownhillManager::Init()
{
    stopwatchLabel.SetText("-");
}

SliderParticle::SliderParticle(ui::Widget& bars) : stream(bars.Get<ui::Sprite>("Stream")) {}

void SliderParticle::LateFrame()
{
    // The offset wraps within one picture. At an accel of 20 it moves 20 / 10 = 2 pictures a
    // second, and with no car the stream stands still.
    if (const PlayerHandler* car = Hub().playerHandler)
        stream.uv.position.x = Repeat(stream.uv.position.x - Time::Delta() * car->accel / streamSpeed, 1);
}

} // namespace torvask
