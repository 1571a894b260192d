// A comic caption: a speech bubble or a text box of one panel that changes from step to step. It blends between
// the looks its script names, fades on its chosen step, puts the player's gamer tag into its text, and hands the
// result to its canvas bubble.
#pragma once

#include "cinematics/CaptionState.h"
#include "engine/comic/Comic.h"
#include "engine/scene/Component.h"
#include "engine/ui/Widget.h"

#include <string>

namespace torvask {

class SimplePanel;
class UIText;

namespace ui {
class ImmediateLayer;
}

/// Looks texts up by key; this one hands the key back.
class AbstractLocalizer {
public:
    virtual ~AbstractLocalizer() = default;
    virtual void SetLanguage(const std::string& /*language*/) {}
    virtual std::string GetLocalizedText(const std::string& key) { return key; }
};

enum class RenderingMethod { LegacyGUI, Canvas };

class Caption : public Component {
public:
    CaptionScript script;
    RenderingMethod renderingMethod = RenderingMethod::Canvas;
    Handle<SimplePanel> panel;
    AbstractLocalizer* localizer = nullptr;
    /// Where the bubbles go; the caption makes its own there.
    Handle<ui::Widget> maskArea;
    std::string gamerTag;

    bool useFade = false;
    int targetStep = 0;
    Color targetColor{1};
    Color currentColor{0, 0, 0, 0};

    /// The blended look handed to the bubble.
    CaptionState comp;
    CaptionBlend blend;
    float tailProgress = 0;
    /// The immediate-mode drawing's working values: where the tail's tip is, and how far from it the bubble sits.
    Rect pixelPosition;
    Vec2 tailTipOffset{0};
    Vec2 dropShadowOffset{0};
    float rotOffset = -90;

    void Created() override;
    void Enabled() override;
    void Disabled() override;
    void Destroyed() override;
    void Frame() override;

    void UpdateLayout();
    /// The blended look; false when it cannot be worked out this frame, which leaves the last one.
    bool Calculate();
    /// Draws a caption that has no bubble of its own (`LegacyGUI`) in the comic's immediate-mode pass, which may run
    /// more than once a frame.
    void Render(ui::ImmediateLayer& gui);
    void HandleTargetStepChanged(int oldStep, int newStep);
    void CreateUICaption();
    void DestroyUICaption();
    UIText* Bubble() const { return uiText.Get(); }

private:
    Handle<UIText> uiText;
    comic::Subscription subscription = 0;
};

/// A character's speech: a caption in every way.
class CutsceneDialog : public Caption {};

} // namespace torvask
