/*
 * Shows a combo's phrase in a pop-up and drains a ring before hiding it. ShowCombo writes the
 * text, then starts Pop for a single event or BeginContinuous for a combo that goes on.
 * HideComboDrift starts the countdown that drains the ring, collapses the pop-up and returns the
 * state to Idle. The waits and the countdown are routines owned by this object, so Reset can end
 * them together.
 */
#include "race/hud/ComboDriftManager.h"

#include "engine/ui/Widgets.h"
#include "race/hud/HudMotion.h"

namespace torvask {
namespace {

constexpr std::string_view hideTag = "Hide";
constexpr float popSeconds = 0.2f;

} // namespace

ComboDriftManager::ComboDriftManager(ui::Widget& hud)
    : twCombo(hud.Get("Combo")), comboPivot(hud.Get("ComboPivot")), comboLabel(hud.Get<ui::Label>("ComboText")),
      words(hud.Get("Words")), comboTexture(hud.Get<ui::Sprite>("ComboRing"))
{
}

void ComboDriftManager::Reset()
{
    // Routines go first, as one left waiting could open the pop-up again after the reset.
    Routines::KillOwnedBy(*this);
    Tweens::Kill(comboPivot);
    twCombo.SetShown(false);
    comboPivot.scale = collapsedScale;
    state = ComboState::Idle;
    comboType = ComboType::None;
    std::string phrases;
    // Joins the text of all the phrases so that MakeGlyphs gets every one of them in a single
    // call.
    for (const std::string_view name : {"NearMiss", "Drafting", "InertiaDrift", "WallDrift"})
        phrases += words.Get<ui::Label>(name).Text();
    ui::Ui::MakeGlyphs(comboLabel, phrases);
}

void ComboDriftManager::ShowCombo(ComboType type, int combo)
{
    comboType = type;
    Write(type, combo);
    if (type == ComboType::NearMiss || type == ComboType::InertiaDrift) {
        Routines::Start(Pop(), {.owner = this});
    } else if (type != ComboType::None && state == ComboState::Idle) {
        Routines::Start(BeginContinuous(), {.owner = this});
        state = ComboState::OnUse;
    }
}

void ComboDriftManager::Write(ComboType type, int combo)
{
    const auto say = [&](std::string_view name) {
        ui::Label& phrase = words.Get<ui::Label>(name);
        phrase.Fill(combo);
        comboLabel.SetText(phrase.Text());
    };
    switch (type) {
    case ComboType::NearMiss: return say("NearMiss");
    case ComboType::Drafting: return say("Drafting");
    case ComboType::InertiaDrift: return say("InertiaDrift");
    case ComboType::CornerDrift: return say("WallDrift");
    case ComboType::None: return;
    }
}

Routine ComboDriftManager::Pop()
{
    // A countdown left from an earlier combo would otherwise collapse this one halfway through.
    Routines::Kill(hideTag);
    comboTexture.fillAmount = 1;
    Collapse();
    co_await Seconds(popSeconds);
    Open();
    // A near miss starts its own countdown, whereas an inertia drift stays up until HideComboDrift
    // is called.
    if (comboType == ComboType::NearMiss)
        HideComboDrift();
}

Routine ComboDriftManager::BeginContinuous()
{
    comboTexture.fillAmount = 1;
    co_await Seconds(popSeconds);
    Open();
}

void ComboDriftManager::HideComboDrift()
{
    Routines::Kill(hideTag);
    Routines::Start(CountDownToHide(), {.owner = this, .tag = hideTag});
}

Routine ComboDriftManager::CountDownToHide()
{
    for (float progress = 0; progress < waitTime;) {
        progress += Time::Delta();
        // After 0.5 of the 2 seconds the ring is at 0.75.
        comboTexture.fillAmount = 1 - progress / waitTime;
        co_await NextFrame();
    }
    Collapse();
    state = ComboState::Idle;
}

void ComboDriftManager::HideCombo()
{
    twCombo.PlayReverse();
}

void ComboDriftManager::ShowTutorialHud()
{
    Write(ComboType::InertiaDrift, 0);
    comboTexture.fillAmount = 1;
    // The tutorial holds the race still.
    Open().SetRealTime();
}

void ComboDriftManager::HideTutorialHud()
{
    comboTexture.fillAmount = 0;
    Collapse();
}

// Returns the scale tween so that a caller can alter its timing, as ShowTutorialHud does.
Tween ComboDriftManager::Open()
{
    twCombo.PlayForward();
    return comboPivot.TweenScale(1, popSeconds);
}

void ComboDriftManager::Collapse()
{
    comboPivot.TweenScale(collapsedScale, popSeconds);
    twCombo.PlayReverse();
}

} // namespace torvask
