#include "cinematics/Caption.h"

#include "cinematics/SimplePanel.h"
#include "cinematics/UIText.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

namespace torvask {

namespace {

constexpr float fadeSeconds = 0.5f;
constexpr float defaultFontSize = 36;

} // namespace

void Caption::Created()
{
    if (!panel)
        panel = GetObject().Get<SimplePanel>();
}

void Caption::Enabled()
{
    if (uiText)
        uiText->SetActive(true);
    if (!subscription)
        subscription =
            comic::Subscribe([this](int oldStep, int newStep) { HandleTargetStepChanged(oldStep, newStep); });
}

void Caption::Disabled()
{
    if (uiText)
        uiText->SetActive(false);
    comic::Unsubscribe(std::exchange(subscription, 0));
}

void Caption::Destroyed()
{
    comic::Unsubscribe(std::exchange(subscription, 0));
    DestroyUICaption();
}

void Caption::Frame()
{
    if (IsEnabled())
        UpdateLayout();
    if (renderingMethod == RenderingMethod::Canvas && !uiText)
        CreateUICaption();
    else if (renderingMethod == RenderingMethod::LegacyGUI && uiText)
        DestroyUICaption();
}

bool Caption::Calculate()
{
    blend = script.Blend({comic::TargetStep(), comic::InterpolatedStep(), comic::StepCount()});
    if (!panel)
        return false;
    const comic::Screen& screen = comic::CurrentScreen();
    if (!BlendState(blend, {panel->frameRect, screen.rect, screen.ResolutionScale()}, comp))
        return false;
    if (localizer) {
        comp.text = localizer->GetLocalizedText(blend.q->text);
        if (comp.text.empty())
            Log::Warning("ALERT: Could not find localized text for the caption on {}", GetObject().name);
    } else {
        comp.text = blend.q->text;
    }
    if (blend.q->drawTail)
        tailProgress = blend.q->color.a == 1 ? tailProgress + (1 - tailProgress) * Clamp01(Time::RealDelta() * 10) : 0;
    return true;
}

void Caption::UpdateLayout()
{
    if (!Calculate() || renderingMethod != RenderingMethod::Canvas || !uiText)
        return;
    const float base = comp.skin ? comp.skin->fontSize : defaultFontSize;
    if (useFade)
        comp.color = currentColor;
    comp.text = FillPlayerName(std::move(comp.text), gamerTag);
    const comic::Screen& screen = comic::CurrentScreen();
    const float scale = screen.ResolutionScale();
    uiText->UpdateForCaptionState(comp, panel->frameRect, screen.rect, scale, static_cast<int>(2 * scale * base));
}

void Caption::HandleTargetStepChanged(int /*oldStep*/, int newStep)
{
    const Color to = newStep == targetStep ? targetColor : Color(0);
    Tweens::Field(*this, currentColor, to, fadeSeconds).SetRealTime();
}

void Caption::CreateUICaption()
{
    if (maskArea && IsEnabled()) {
        auto& bubble = maskArea->Add<UIText>(GetObject().name + "Caption");
        uiText = bubble;
        UpdateLayout();
    }
}

void Caption::DestroyUICaption()
{
    if (uiText)
        uiText->Destroy();
    uiText = nullptr;
}

} // namespace torvask
