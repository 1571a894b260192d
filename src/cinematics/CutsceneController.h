// The game's side of a story cutscene: when it counts as finished, the story counter in the store, and the hand-over
// to the next scene through the loading scene. Beside it: a sprite shown on chosen steps, and a camera effect that
// plays on one step.
#pragma once

#include "engine/comic/Comic.h"
#include "engine/scene/Component.h"
#include "engine/ui/Widget.h"

#include <functional>
#include <string>
#include <vector>

namespace torvask {

enum class OnCutsceneComplete { Cutscene, Gameplay, None };

class CutsceneController : public Component {
public:
    static constexpr const char* cutsceneIdKey = "cutsceneId";
    /// The scene's controller; a reference to one destroyed with an earlier scene reads as none.
    static inline Handle<CutsceneController> controller;

    /// What the camera effects play over.
    Handle<ui::Widget> vfxCamera;
    int targetComplete = 0;
    OnCutsceneComplete onCutsceneComplete = OnCutsceneComplete::Gameplay;
    std::string targetCutscene;
    std::vector<std::function<void()>> OnStart;
    std::vector<std::function<void()>> OnComplete;
    bool isCompleted = false;

    /// The number of cutscenes finished, kept in the store.
    static int CutsceneId();
    static void SetCutsceneId(int value);
    /// The gamer tag, or empty.
    static std::string playerName();

    void Start() override;
    void Destroyed() override;

    void HandleTargetStepChanged(int oldStep, int newStep);
    void JumpToScene(const std::string& scene);
    /// Bound to the skip button: to the last step, which finishes the cutscene when that is far enough.
    void SkipCustscene();
    void PrintText(const std::string& text);

private:
    comic::Subscription subscription = 0;
};

/// A picture of the cutscene that shows on chosen steps, fading in and out.
class CutsceneSprite : public Component {
public:
    Handle<ui::Widget> sprite;
    std::vector<int> targetStep;

    void Start() override;
    void Destroyed() override;
    void HandleTargetStepChanged(int oldStep, int newStep);

private:
    comic::Subscription subscription = 0;
};

class VFXCutscene : public Component {
public:
    enum class VFXType { Flash, Zoom, Fade, Distortion, Glitch, Speed, Blur };

    int stepId = 0;
    VFXType FXtype = VFXType::Flash;

    void Enabled() override;
    void Disabled() override;
    void HandleTargetStepChanged(int oldStep, int newStep);
    void ToggleVFX(bool value);

private:
    comic::Subscription subscription = 0;
};

std::string_view VFXTypeName(VFXCutscene::VFXType type);

} // namespace torvask
