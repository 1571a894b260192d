/*
 * Builds a playable cutscene from a chapter's definition and runs it frame by frame. Created
 * starts the comic, loads the layout and adds the controller, reader and thumbnail menu, then the
 * panels, captions and extras as child objects. Start announces the first step; from then on the
 * components follow the comic's steps, while Frame fits the comic to the window, slides the pages
 * and draws the immediate captions. Reaching the target step calls Finish through the controller,
 * and Destroyed gives back the music and the effects camera.
 */
#include "cinematics/CutsceneScreen.h"

#include "cinematics/Caption.h"
#include "cinematics/ComicStates.h"
#include "cinematics/CutsceneController.h"
#include "cinematics/SimplePanel.h"
#include "cinematics/StrivelThumbnailMenu.h"
#include "data/HarluneConstantVariable.h"
#include "engine/comic/ComicReader.h"
#include "engine/effects/CameraEffects.h"
#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/ui/Box.h"
#include "engine/ui/Immediate.h"
#include "engine/ui/Label.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Ui.h"
#include "hub/GameManager.h"
#include "ui/audio/BGMManager.h"

#include <cmath>

namespace torvask {

namespace {

// The frame of a panel: its matte behind the artwork, and its ink border over it.
class PanelFrame : public ui::Widget {
public:
    Color fill{0, 0, 0, 1};

protected:
    void Draw(ui::Painter& painter) const override
    {
        const Vec2 size = painter.Size();
        const Color resolved = painter.Resolve(ui::Paint(fill));
        painter.canvas.AddQuad(painter.Brush(), painter.Vertex({0, 0}, resolved), painter.Vertex({size.x, 0}, resolved),
                               painter.Vertex(size, resolved), painter.Vertex({0, size.y}, resolved));
    }
};

class PanelBorder : public ui::Widget {
public:
    float width = 5;
    Color ink{0, 0, 0, 1};

protected:
    void Draw(ui::Painter& painter) const override
    {
        const Vec2 size = painter.Size();
        const Color resolved = painter.Resolve(ui::Paint(ink));
        // Takes two opposite corners. The four bars lie inside the panel's edge: at width 5 and
        // height 200, the second covers y 195 to 200.
        const auto bar = [&](Vec2 low, Vec2 high) {
            painter.canvas.AddQuad(painter.Brush(), painter.Vertex(low, resolved),
                                   painter.Vertex({high.x, low.y}, resolved), painter.Vertex(high, resolved),
                                   painter.Vertex({low.x, high.y}, resolved));
        };
        bar({0, 0}, {size.x, width});
        bar({0, size.y - width}, size);
        bar({0, 0}, {width, size.y});
        bar({size.x - width, 0}, {size.x, size.y});
    }
};

// Heights kept free above and below the comic, in the units of Input::ScreenSize.
constexpr float comicTop = 84;
constexpr float comicBottom = 40;

const char* LanguageCode()
{
    // Any language other than "id" reads as English, the same fallback as in GetLocalizedText.
    return ui::Ui::Language() == "id" ? "id" : "en";
}

} // namespace

std::string StoryLocalizer::GetLocalizedText(const std::string& key)
{
    // An unknown key gives an empty string, which the caller can't tell from a text that is empty.
    const auto found = texts.find(key);
    if (found == texts.end())
        return {};
    return code == "id" ? found->second.indonesia : found->second.english;
}

void CutsceneScreen::Created()
{
    const CutsceneDefinition& scene = chapter.cutscene;
    // The same count serves Frame as the divisor of the progress bar and the limit of its page
    // lookup, so the two must agree.
    comic::Begin(scene.stepCount);
    localizer.SetLanguage(LanguageCode());
    screen = ui::Load("story/cutscene");
    screen->DestroyWith(*this);
    comicView = screen->Get("Comic");
    // Over the comic and its bubbles.
    gui = screen->Add<ui::ImmediateLayer>("Immediate");
    screen->Get<ui::Label>("Title").SetText(ui::Ui::Language() == "id" ? chapter.title.indonesia
                                                                       : chapter.title.english);

    Object& root = GetObject();
    auto& driver = root.Add<CutsceneController>();
    controller = driver;
    driver.vfxCamera = comicView;
    driver.targetComplete = scene.targetComplete;
    driver.onCutsceneComplete = scene.onCutsceneComplete;
    driver.targetCutscene = scene.targetCutscene;
    // A continuation wins over the definition: both the kind of ending and the target are
    // replaced, so even a cutscene written to end in Gameplay or None goes on to it.
    if (!Story::Continuation().empty()) {
        driver.onCutsceneComplete = OnCutsceneComplete::Cutscene;
        driver.targetCutscene = Story::Continuation();
    }
    // Runs before the controller asks for the next scene, so the chapter is already marked as seen
    // when the hand-over begins.
    driver.OnComplete.emplace_back([this] { Finish(); });
    screen->OnClick("SkipCustscene", [this] {
        if (controller)
            controller->SkipCustscene();
    });

    auto& reader = root.Add<comic::ComicReader>();
    auto& menu = root.Add<StrivelThumbnailMenu>();
    menu.thumbnails = scene.thumbnails;
    menu.useThumbnailMenu = !scene.thumbnails.empty();
    menu.menuHeight = 118;
    menu.targetCanvas = screen->Get("Menu");
    // Lets the reader ask whether a point lies on the menu. The menu is captured by reference, so
    // it has to live as long as the reader calls this; both sit on the root object.
    reader.ownsPoint = [&menu](Vec2 point) { return menu.ScreenPointIsInsideMenu(point); };

    // The panels come first: captions and animation triggers look theirs up in the panels list by
    // page and index.
    BuildPanels(root);
    BuildCaptions(root);
    BuildExtras(root);
}

void CutsceneScreen::BuildPanels(Object& root)
{
    const CutsceneDefinition& scene = chapter.cutscene;
    ui::Widget& layer = comicView->Get("Panels");
    for (int p = 0; p < std::ssize(scene.pages); ++p) {
        // A page without panels still gets its entry, which keeps the list's indices equal to the
        // definition's page numbers.
        auto& pagePanels = panels.emplace_back();
        for (int i = 0; i < std::ssize(scene.pages[p]); ++i) {
            const CutscenePanel& source = scene.pages[p][i];
            Object& object = root.CreateChild(fmt::format("Panel {}.{}", p + 1, i + 1));
            auto& panel = object.Add<SimplePanel>();
            panel.gridSize = scene.grid;
            panel.gridPosition = source.cell;
            panel.margins = source.margins;
            panel.borderSize = source.borderSize;
            panel.borderColor = source.borderColor;
            panel.matteColor = source.matteColor;
            panel.cameraStates = source.cameraStates;
            panel.passiveMotionHState = source.passiveMotionHState;
            panel.passiveMotionVState = source.passiveMotionVState;
            panel.layers = source.layers;
            // As many motions as layers, so a layer's index is valid in both lists.
            panel.motions.resize(source.layers.size());
            panel.firstStep = source.firstStep;

            auto& frame = layer.Add<PanelFrame>(object.name);
            frame.fill = source.matteColor;
            frame.clip = true;
            // Each layer becomes a sprite inside the clipped frame, so artwork that reaches past
            // the panel's edge is cut off there.
            for (std::size_t l = 0; l < source.layers.size(); ++l) {
                auto& picture = frame.Add<ui::Sprite>(fmt::format("Layer{}", l));
                picture.SetImage(source.layers[l].image);
                picture.fit = source.layers[l].cover ? ui::Sprite::Fit::Cover : ui::Sprite::Fit::Contain;
                picture.flipX = source.layers[l].flip;
            }
            auto& border = frame.Add<PanelBorder>("Border", 10);
            border.width = source.borderSize;
            border.ink = source.borderColor;
            panel.view = frame;
            pagePanels.emplace_back(panel);
        }
    }
}

void CutsceneScreen::BuildCaptions(Object& root)
{
    const CutsceneDefinition& scene = chapter.cutscene;
    ui::Widget& bubbles = comicView->Get("Captions");
    const std::string gamerTag = CutsceneController::playerName();
    for (std::size_t c = 0; c < scene.captions.size(); ++c) {
        const CutsceneCaption& source = scene.captions[c];
        Object& object = root.CreateChild(fmt::format("Caption {}", c + 1));
        // A dialog is held through its base type, so the settings below are written once for both
        // kinds.
        Caption& caption = source.dialog ? object.Add<CutsceneDialog>() : object.Add<Caption>();
        caption.script = source.script;
        // Page and panel count from 0 and must name an entry that BuildPanels made.
        caption.panel = panels[static_cast<std::size_t>(source.page)][static_cast<std::size_t>(source.panel)];
        // A pointer to the screen's own localizer, so the captions must not use it after the
        // screen is gone.
        caption.localizer = &localizer;
        caption.maskArea = bubbles;
        caption.gamerTag = gamerTag;
        caption.useFade = source.useFade;
        caption.targetStep = source.fadeStep;
        caption.targetColor = source.fadeColor;
        caption.renderingMethod = source.immediate ? RenderingMethod::LegacyGUI : RenderingMethod::Canvas;
        captions.emplace_back(caption);
    }
}

void CutsceneScreen::BuildExtras(Object& root)
{
    const CutsceneDefinition& scene = chapter.cutscene;
    for (const CutsceneSound& sound : scene.sounds) {
        auto& instrument = root.CreateChild("Sound").Add<Instrument>();
        instrument.clip = sound.clip;
        instrument.doesLoop = sound.doesLoop;
        // Loops follow the music volume and one-shots the effects volume. Frame silences the
        // playlist's own source and not the BGM bus, so these loops stay audible.
        instrument.source.bus = sound.doesLoop ? AudioBus::BGM : AudioBus::SFX;
        for (const float volume : sound.volumes)
            instrument.states.push_back({.volume = volume});
    }
    // One component per effect, each with its own subscription, so two effects written for the
    // same step both play.
    for (const CutsceneEffect& effect : scene.effects) {
        auto& vfx = root.CreateChild("Effect").Add<VFXCutscene>();
        vfx.stepId = effect.step;
        vfx.FXtype = effect.type;
    }
    ui::Widget& pictures = comicView->Get("Pictures");
    for (const CutscenePicture& source : scene.pictures) {
        auto& picture = pictures.Add<ui::Sprite>("Picture");
        picture.SetImage(source.image);
        picture.position = source.at;
        picture.SetSize(source.size);
        // Starts transparent: CutsceneSprite changes only the alpha, so a picture listed for step
        // 0 fades in from nothing when Start announces that step.
        picture.color.a = 0;
        auto& sprite = root.CreateChild("Picture").Add<CutsceneSprite>();
        sprite.sprite = picture;
        sprite.targetStep = source.steps;
    }
    auto& sequencer = root.Add<AnimationSequencer>();
    for (const AnimationTrigger& trigger : scene.triggers) {
        // Captured as a handle, so a trigger that fires after its panel is gone does nothing.
        Handle<SimplePanel> panel =
            panels[static_cast<std::size_t>(trigger.page)][static_cast<std::size_t>(trigger.panel)];
        const int layer = trigger.layer;
        sequencer.triggers.push_back({trigger, [panel, layer](const std::string& motion) {
                                          if (panel)
                                              panel->PlayLayerMotion(layer, motion);
                                      }});
    }
}

void CutsceneScreen::Start()
{
    // The scene can also start without a hub, in which case there is no cover to lift.
    if (GameManager::instance)
        Hub().FadeOut();
    effects::SetCurrentCamera(comicView.Get());
    // The first step is announced like any other, so that its sounds and pictures start.
    comic::SetTargetStep(0);
}

void CutsceneScreen::Frame()
{
    // The comic keeps clear of the title above it and the progress bar below.
    const Vec2 full = Input::ScreenSize();
    // At 1280 by 720 the area starts at y 40 and is 596 high, ending at 636.
    const Rect area{{0, comicBottom}, {full.x, full.y - comicBottom - comicTop}};
    comic::SetScreen({area, {1280, 720}, 1});
    comicView->position = area.position;
    comicView->SetSize(area.size);
    const Vec2 size = area.size;
    if (Input::KeyPressed("Escape") && controller)
        controller->SkipCustscene();

    // The pages lie side by side; the comic glides from one to the next as the reader crosses into it.
    const CutsceneDefinition& scene = chapter.cutscene;
    // A fractional step while the comic moves. If step 2 is on page 0 and step 3 on page 1, then
    // 2.25 gives page 0.25; between two steps of one page the value stays put.
    const float at = comic::InterpolatedStep();
    const int from = static_cast<int>(std::floor(at));
    const float fromPage = static_cast<float>(scene.PageOf(from));
    // Held to the last step: with 8 steps, step 7 would otherwise ask for the page of step 8.
    const float toPage = static_cast<float>(scene.PageOf(std::min(from + 1, scene.stepCount - 1)));
    page = fromPage + (toPage - fromPage) * (at - static_cast<float>(from));
    // Pages stand one comic width apart. At page 0.25, the panels of page 0 shift by -0.25 widths
    // and those of page 1 by 0.75.
    for (std::size_t p = 0; p < panels.size(); ++p)
        for (const Handle<SimplePanel>& panel : panels[p])
            if (panel)
                panel->homePosition.x = (static_cast<float>(p) - page) * size.x;

    // The comic's immediate-mode pass: the captions that have no bubble of their own.
    gui->Begin();
    // Canvas captions are passed over here, since they have bubbles; a disabled caption is not
    // drawn either.
    for (const Handle<Caption>& caption : captions)
        if (caption && caption->IsEnabled() && caption->renderingMethod == RenderingMethod::LegacyGUI)
            caption->Render(*gui);
    gui->End();

    // The step being shown counts as read: of 8 steps, the first fills 0.125 and the last 1.
    const float read = (at + 1) / static_cast<float>(scene.stepCount);
    screen->Get<ui::Box>("Progress").fillAmount = read;
    // The hint comes back if the reader returns to the first step.
    screen->Get("Hint").SetActive(comic::TargetStep() == 0);
    // The story's own music plays; the playlist waits, silent, until the cutscene ends.
    if (BGMManager* music = BGMManager::instance)
        music->audioSource.attenuation = 0;
}

void CutsceneScreen::Destroyed()
{
    // Frame writes 0 on every frame, so the playlist is given its sound back here, once the screen
    // goes away.
    if (BGMManager* music = BGMManager::instance)
        music->audioSource.attenuation = 1;
    // Cleared only while it is still this comic, so a camera set by something else in the meantime
    // is kept.
    if (effects::CurrentCamera() == comicView.Get())
        effects::SetCurrentCamera(nullptr);
}

void CutsceneScreen::Finish()
{
    Story::MarkSeen(chapter.id);
    if (GameManager* hub = GameManager::instance) {
        // Begins the cover now, during the controller's wait before the loading scene.
        hub->FadeIn();
        // Home goes on to its start screen, or to the map that began the chapter, and lifts the cover.
        hub->isInitialized = !Story::ReturnsToMap();
    }
}

void BuildCutsceneScene(const StoryChapter& chapter)
{
    // The one object made here is the root; Created hangs the rest of the cutscene on it.
    Object::Create("Cutscene").Add<CutsceneScreen>(chapter);
}

} // namespace torvask
