// A story cutscene as a designer writes it in content/data/story: its steps, its pages of panels, the captions and
// speech bubbles of each panel, its sounds, camera effects and thumbnails. Everything that would stop it from playing
// fails here, at launch, with the file and the place.
#pragma once

#include "cinematics/CaptionState.h"
#include "cinematics/CutsceneController.h"
#include "cinematics/SimplePanel.h"
#include "data/LocalizedString.h"

#include <map>
#include <string>
#include <vector>

namespace torvask {

class ContentNode;
struct AudioClip;

enum class StrivelStepDirection { BothDirections, ForwardOnly, BackwardOnly };

/// A panel as written: what the scene hands its SimplePanel.
struct CutscenePanel {
    Rect cell{{0, 0}, {1, 1}};
    Border margins{10, 10, 10, 10};
    float borderSize = 5;
    Color borderColor{0.04f, 0.03f, 0.1f, 1};
    Color matteColor{0.04f, 0.04f, 0.12f, 1};
    std::vector<std::optional<CameraState>> cameraStates;
    std::optional<PassiveMotionState> passiveMotionHState;
    std::optional<PassiveMotionState> passiveMotionVState;
    std::vector<PanelLayer> layers;
    int firstStep = 0;
};

struct CutsceneCaption {
    CaptionScript script;
    /// Speech (a CutsceneDialog) or narration.
    bool dialog = false;
    int page = 0;
    int panel = 0;
    bool useFade = false;
    int fadeStep = 0;
    Color fadeColor{1};
    /// Drawn by the comic's immediate-mode pass rather than as a bubble of its own.
    bool immediate = false;
};

/// A sound's volume on each step ("Hold" keeps the last); a one-shot plays when its step is reached going forward.
struct CutsceneSound {
    const AudioClip* clip = nullptr;
    bool doesLoop = false;
    std::vector<float> volumes;
};

struct CutsceneEffect {
    int step = 0;
    VFXCutscene::VFXType type = VFXCutscene::VFXType::Flash;
};

struct CutscenePicture {
    std::string image;
    std::vector<int> steps;
    /// Layout units from the screen's centre, and a size.
    Vec2 at{0};
    Vec2 size{200, 200};
};

/// Fires a panel layer's motion ("Shake", "Pop", "Slide") on a step.
struct AnimationTrigger {
    int page = 0;
    int panel = 0;
    int layer = 0;
    std::string triggerName;
    int timelineStep = 0;
    StrivelStepDirection direction = StrivelStepDirection::BothDirections;
};

struct ThumbnailMenuItem {
    std::string thumbnail;
    int step = 0;
    bool instantTransition = false;
};

struct CutsceneDefinition {
    std::string id;
    LocalizedString title;
    int stepCount = 1;
    int targetComplete = 0;
    OnCutsceneComplete onCutsceneComplete = OnCutsceneComplete::Gameplay;
    std::string targetCutscene;
    Vec2 grid{3, 2};
    /// Each page's panels, as their settings.
    std::vector<std::vector<CutscenePanel>> pages;
    std::vector<CutsceneCaption> captions;
    std::vector<CutsceneSound> sounds;
    std::vector<CutsceneEffect> effects;
    std::vector<CutscenePicture> pictures;
    std::vector<AnimationTrigger> triggers;
    std::vector<ThumbnailMenuItem> thumbnails;
    /// The captions' texts by key.
    std::map<std::string, LocalizedString> texts;

    /// The page that shows on a step.
    int PageOf(int step) const;
};

/// Reads one cutscene; `id` names it in its caption keys.
CutsceneDefinition ReadCutscene(const ContentNode& root, const std::string& id);

} // namespace torvask
