// The screen of a story cutscene: builds the comic of a chapter (its panels, captions, pictures, sounds, effects and
// thumbnail strip) with its controller, and keeps the pages, the progress bar and the music in step.
#pragma once

#include "cinematics/Caption.h"
#include "cinematics/Story.h"
#include "engine/scene/Component.h"
#include "engine/ui/Widget.h"

namespace torvask {

class CutsceneController;
class SimplePanel;

namespace ui {
class ImmediateLayer;
}

/// Hands the captions the texts of the language the player reads.
class StoryLocalizer : public AbstractLocalizer {
public:
    explicit StoryLocalizer(const std::map<std::string, LocalizedString>& source) : texts(source) {}
    void SetLanguage(const std::string& language) override { code = language; }
    std::string GetLocalizedText(const std::string& key) override;

private:
    const std::map<std::string, LocalizedString>& texts;
    std::string code = "en";
};

class CutsceneScreen : public Component {
public:
    explicit CutsceneScreen(const StoryChapter& story) : chapter(story), localizer(story.cutscene.texts) {}

    void Created() override;
    void Start() override;
    void Frame() override;
    void Destroyed() override;

    ui::Widget& Screen() const { return *screen; }

private:
    void BuildPanels(Object& root);
    void BuildCaptions(Object& root);
    void BuildExtras(Object& root);
    void Finish();

    const StoryChapter& chapter;
    StoryLocalizer localizer;
    Handle<ui::Widget> screen;
    Handle<ui::Widget> comicView;
    Handle<CutsceneController> controller;
    Handle<ui::ImmediateLayer> gui;
    std::vector<Handle<Caption>> captions;
    /// Each page's panels.
    std::vector<std::vector<Handle<SimplePanel>>> panels;
    float page = 0;
};

/// The objects of a chapter's cutscene scene.
void BuildCutsceneScene(const StoryChapter& chapter);

} // namespace torvask
