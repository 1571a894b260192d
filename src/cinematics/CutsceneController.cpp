/*
 * Turns the comic's step changes into the end of a cutscene, the fading of its pictures and its
 * camera effects. CutsceneController, CutsceneSprite and VFXCutscene each hold a subscription to
 * those changes and give it up when destroyed or, for the effect, when disabled. Once the target
 * step is reached, the controller runs its callbacks, requests the next scene by way of the
 * loading scene and raises the counter in the store.
 */
#include "cinematics/CutsceneController.h"

#include "data/HarluneConstantVariable.h"
#include "engine/core/Log.h"
#include "engine/effects/CameraEffects.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"
#include "hub/LoadingScene.h"
#include "platform/Platform.h"

#include <algorithm>

namespace torvask {

namespace {

constexpr float handOverSeconds = 0.5f;
constexpr float spriteFadeSeconds = 0.25f;

} // namespace

int CutsceneController::CutsceneId()
{
    return Platform::Get().store.GetInt(cutsceneIdKey, 0);
}

void CutsceneController::SetCutsceneId(int value)
{
    Platform::Get().store.SetInt(cutsceneIdKey, value);
}

std::string CutsceneController::playerName()
{
    return Platform::Get().store.GetString(HarluneConstantVariable::gamertag);
}

void CutsceneController::Start()
{
    // A second controller removes its whole object before it subscribes or runs OnStart, so one
    // step change can't finish the cutscene twice.
    if (controller && controller.Get() != this) {
        GetObject().Destroy();
        return;
    }
    controller = this;
    subscription = comic::Subscribe([this](int oldStep, int newStep) { HandleTargetStepChanged(oldStep, newStep); });
    for (const auto& action : OnStart)
        action();
}

void CutsceneController::Destroyed()
{
    comic::Unsubscribe(std::exchange(subscription, 0));
}

void CutsceneController::HandleTargetStepChanged(int /*oldStep*/, int newStep)
{
    // A step past the target counts too: with targetComplete 5, steps 0 to 4 return and 5 or 7
    // finishes. Going back and forward again does nothing, as isCompleted stays set.
    if (newStep < targetComplete || isCompleted)
        return;
    isCompleted = true;
    for (const auto& action : OnComplete)
        action();
    Log::Info("Cutscene End");
    switch (onCutsceneComplete) {
    case OnCutsceneComplete::Gameplay: JumpToScene(HarluneConstantVariable::homeScreen); break;
    case OnCutsceneComplete::Cutscene: JumpToScene(targetCutscene); break;
    case OnCutsceneComplete::None: break;
    }
    // Counts every cutscene finished, whatever follows it; written before the hand-over's wait ends.
    SetCutsceneId(CutsceneId() + 1);
}

void CutsceneController::JumpToScene(const std::string& scene)
{
    // Noted first, because the load after the wait names only the loading scene.
    LoadingScene::SetNext(scene);
    // Real time: the hand-over goes on while the game's time scale is 0.
    Routines::After(handOverSeconds, [] { Scenes::Load(LoadingScene::name); },
                    {.owner = this, .tag = {}, .time = TimeBase::Real});
}

void CutsceneController::SkipCustscene()
{
    comic::GoToLastStep();
}

void CutsceneController::PrintText(const std::string& text)
{
    Log::Info("<color=yellow>Text : {}</color>", text);
}

void CutsceneSprite::Start()
{
    subscription = comic::Subscribe([this](int oldStep, int newStep) { HandleTargetStepChanged(oldStep, newStep); });
}

void CutsceneSprite::Destroyed()
{
    comic::Unsubscribe(std::exchange(subscription, 0));
}

void CutsceneSprite::HandleTargetStepChanged(int /*oldStep*/, int newStep)
{
    ui::Widget* picture = sprite.Get();
    if (!picture)
        return;
    // With targetStep {2, 3}, step 3 keeps the picture shown and step 4 fades it out; an empty
    // list shows it on no step.
    const bool shown = std::ranges::find(targetStep, newStep) != targetStep.end();
    // The colour's alpha alone; the colour channels stay.
    Tweens::Field(*picture, picture->color.a, shown ? 1.0f : 0.0f, spriteFadeSeconds).SetRealTime();
}

std::string_view VFXTypeName(VFXCutscene::VFXType type)
{
    // In the order of VFXType, whose value is the index: Glitch is 4. A new type needs its name at
    // the same place.
    constexpr std::string_view names[] = {"Flash", "Zoom", "Fade", "Distortion", "Glitch", "Speed", "Blur"};
    return names[static_cast<int>(type)];
}

void VFXCutscene::Enabled()
{
    // Keeps one subscription if Enabled runs twice; Disabled zeroes it, so the next Enabled
    // subscribes again.
    if (!subscription)
        subscription =
            comic::Subscribe([this](int oldStep, int newStep) { HandleTargetStepChanged(oldStep, newStep); });
}

void VFXCutscene::Disabled()
{
    comic::Unsubscribe(std::exchange(subscription, 0));
}

void VFXCutscene::HandleTargetStepChanged(int /*oldStep*/, int newStep)
{
    // The announced step must match exactly; the direction is ignored, so going back to the step
    // plays the effect again.
    ToggleVFX(newStep == stepId);
}

void VFXCutscene::ToggleVFX(bool value)
{
    if (!value)
        return;
    const CutsceneController* owner = CutsceneController::controller.Get();
    effects::SetCurrentCamera(owner ? owner->vfxCamera.Get() : nullptr);
    Log::Info("<color=yellow>Play VFX : {}</color>", VFXTypeName(FXtype));
    switch (FXtype) {
    case VFXType::Flash: effects::Flash(); break;
    case VFXType::Zoom: effects::Zoom(); break;
    case VFXType::Fade: effects::FadeOutIn(); break;
    case VFXType::Distortion: effects::RadialBlur(); break;
    case VFXType::Glitch: effects::Glitch(); break;
    case VFXType::Speed: effects::SpeedLines(); break;
    // A soft pulse of the radial blur with a fade: the look of a camera losing focus for a moment.
    case VFXType::Blur:
        effects::RadialBlur();
        effects::FadeOutIn();
        break;
    }
}

} // namespace torvask
