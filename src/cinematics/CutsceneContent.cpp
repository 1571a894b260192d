/*
 * Reads a cutscene's content tree into a CutsceneDefinition, checking values against each other on
 * the way. ReadCutscene takes the step count and grid first, because the helpers check against
 * them, then the pages, and later the triggers that point into those pages. ReadPanel builds one
 * panel and adds its captions to the scene's list; the short and the full caption form both end as
 * states and a script. Reader carries the scene through these calls and gathers the texts. Bad
 * values go to Fail, and the code after such a call counts on not being reached.
 */
#include "cinematics/CutsceneContent.h"

#include "engine/audio/AudioClip.h"
#include "engine/content/Content.h"

#include <algorithm>

namespace torvask {

namespace {

constexpr Color ink{0.04f, 0.03f, 0.1f, 1};

// Both references lead to what ReadCutscene works on, so a Reader must not outlive that call.
struct Reader {
    const std::string& id;
    CutsceneDefinition& scene;
    int captionCount = 0;

    int Step(const ContentNode& node) const
    {
        // The scene's stepCount is the bound, so it has to be read before the first call. With 5
        // steps, 0 to 4 pass.
        const int step = node.As<int>();
        if (step < 0 || step >= scene.stepCount)
            node.Fail(fmt::format("step {} is not one of the cutscene's {} steps", step, scene.stepCount));
        return step;
    }

    std::string Image(const ContentNode& node) const
    {
        std::string path = node.AsFile();
        if (!path.ends_with(".png") && !path.ends_with(".jpg"))
            node.Fail("expected a PNG or JPEG picture");
        return path;
    }

    std::string TextKey(const ContentNode& node)
    {
        // The number is the count of texts so far, so the third text of "intro" gets "intro.2".
        // Keys stay distinct as long as texts are added and none is removed.
        std::string key = fmt::format("{}.{}", id, scene.texts.size());
        scene.texts.emplace(key, ReadLocalized(node));
        return key;
    }
};

Rect ReadRect(const ContentNode& node)
{
    const auto values = node.As<std::vector<float>>();
    // The four indexes below depend on this check.
    if (values.size() != 4)
        node.Fail("expected [x, y, width, height]");
    return {{values[0], values[1]}, {values[2], values[3]}};
}

CaptionSkin SkinOf(std::string_view kind)
{
    CaptionSkin skin;
    skin.textColor = ink;
    if (kind == "narration") {
        skin.fontSize = 46;
        skin.caps = true;
        skin.alignment = 0;
        skin.paddingLeft = skin.paddingRight = 16;
        skin.paddingTop = skin.paddingBottom = 11;
    } else {
        // Any kind other than narration and shout gets the speech look.
        skin.fontSize = kind == "shout" ? 66 : 52;
        skin.bold = kind == "shout";
        skin.paddingLeft = skin.paddingRight = 24;
        skin.paddingTop = skin.paddingBottom = 16;
    }
    return skin;
}

// The short form: one look, shown from one step to another and hidden around them.
void ReadShownCaption(const ContentNode& node, Reader& reader, CutsceneCaption& caption)
{
    const std::string kind = node.Get<std::string>("kind");
    if (kind != "narration" && kind != "speech" && kind != "shout")
        node["kind"].Fail("expected narration, speech or shout");
    const auto steps = node.Get<std::vector<int>>("steps");
    // Both ends count as shown, so a caption for a single step is written [3, 3].
    if (steps.size() != 2 || steps[0] > steps[1])
        node["steps"].Fail("expected [first step, last step]");
    // Called for the range check alone; the failure then lands on the very entry that is out of
    // range.
    reader.Step(node["steps"].Items()[0]);
    reader.Step(node["steps"].Items()[1]);

    CaptionState on;
    on.id = "On";
    on.skin = SkinOf(kind);
    on.text = reader.TextKey(node["text"]);
    on.cornerRounding = kind == "narration" ? 0.02f : 0.6f;
    on.dropShadow = {6, 6};
    on.dropShadowColor = Color(0, 0, 0, 0.45f);
    const float width = node.Get<float>("width", kind == "narration" ? 420.0f : 360.0f);
    if (kind == "narration") {
        on.color = Color(1, 0.973f, 0, 1);
        const Vec2 at = node.Get<Vec2>("at", {14, 14});
        on.layout = {at, {width, 60}};
        const std::string place = node.Get<std::string>("place", "top-left");
        // The two ends of the word are tested separately: "bottom-right" sets both, and an end
        // that does not match stays top or left. The offset then counts inward from the chosen
        // edges.
        on.vertAlign = place.starts_with("bottom") ? CaptionVertAlign::Bottom : CaptionVertAlign::Top;
        on.horzAlign = place.ends_with("right") ? CaptionHorzAlign::Right : CaptionHorzAlign::Left;
    } else {
        on.color = Color(1);
        on.drawTail = true;
        const Vec2 tip = node.Get<Vec2>("tip");
        // BlendState hands a tail's position on without scaling it to the frame, so the share is
        // bounded here.
        if (tip.x < 0 || tip.x > 1 || tip.y < 0 || tip.y > 1)
            node["tip"].Fail("the tail's tip is a share of the panel, 0 to 1 each way");
        on.layout = {tip, {width, 60}};
        on.tailRotation = node.Get<float>("rotation", 0.0f);
        on.tailHeight = node.Get<float>("tail", 60.0f);
        on.tailWidth = node.Get<float>("tailWidth", kind == "shout" ? 70.0f : 48.0f);
    }
    // Copied once the look is complete, so On and Off differ in id and alpha alone. A blend
    // between them then fades the bubble in place, without moving or resizing it.
    CaptionState off = on;
    off.id = "Off";
    off.color.a = 0;
    caption.script.states = {off, on};
    caption.dialog = kind != "narration";
    if (const auto render = node.Find("render")) {
        const std::string how = render->As<std::string>();
        if (how != "canvas" && how != "immediate")
            render->Fail("expected canvas or immediate");
        caption.immediate = how == "immediate";
    }
    // One entry a step, named where the look changes and Hold elsewhere. Steps [2, 3] of 6 give
    // Off, Hold, On, Hold, Off, Hold. Step 0 is always named, so that no Hold lacks a state before
    // it.
    for (int step = 0; step < reader.scene.stepCount; ++step) {
        const char* wanted = step < steps[0] || step > steps[1] ? "Off" : "On";
        const bool changes = step == 0 || (step == steps[0]) || (step == steps[1] + 1);
        caption.script.stateScript.emplace_back(changes ? wanted : CaptionState::HoldCommand);
    }
}

CaptionState ReadState(const ContentNode& node, Reader& reader)
{
    // Keys left out keep CaptionState's defaults. Alignment and offset units are not read, so a
    // look without a tail is placed in pixels from the panel's top left.
    CaptionState state;
    node.Required("id", state.id);
    if (const auto text = node.Find("text"))
        state.text = reader.TextKey(*text);
    if (const auto layout = node.Find("layout"))
        state.layout = ReadRect(*layout);
    node.Optional("drawTail", state.drawTail);
    node.Optional("tailRotation", state.tailRotation);
    node.Optional("tailHeight", state.tailHeight);
    node.Optional("tailWidth", state.tailWidth);
    node.Optional("color", state.color);
    node.Optional("cornerRounding", state.cornerRounding);
    node.Optional("dropShadow", state.dropShadow);
    // Without this key the skin stays unset, which differs from a skin with default values.
    if (const auto kind = node.Find("skin"))
        state.skin = SkinOf(kind->As<std::string>());
    return state;
}

// The full form: looks by id, and one script entry a step from `startIndex`.
void ReadScriptedCaption(const ContentNode& node, Reader& reader, CutsceneCaption& caption)
{
    // The states come first because the script's entries are looked up in them below.
    for (const ContentNode& state : node["states"].Items())
        caption.script.states.push_back(ReadState(state, reader));
    node.Optional("startIndex", caption.script.startIndex);
    node.Required("script", caption.script.stateScript);
    caption.dialog = node.Get<bool>("dialog", false);
    const ContentNode script = node["script"];
    // The first step past the script. A startIndex of 2 with 3 entries covers steps 2 to 4 and
    // reaches 5: enough for 5 steps, too short for 6. A longer script is accepted.
    const int reaches = caption.script.startIndex + static_cast<int>(caption.script.stateScript.size());
    if (caption.script.stateScript.empty() || reaches < reader.scene.stepCount)
        script.Fail(fmt::format("the script ends at step {}, before the last step {}", reaches - 1,
                                reader.scene.stepCount - 1));
    const auto entries = script.Items();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string& entry = caption.script.stateScript[i];
        // Hold is refused as the first entry, where no state comes before it. Any other entry must
        // name a state, and may carry a label such as "2) On", which the lookup strips.
        if (entry == CaptionState::HoldCommand ? i == 0 : caption.script.GetStateForId(entry) == nullptr)
            entries[i].Fail(i == 0 ? "a script begins with a state, not Hold" : "names no state of this caption");
    }
}

CutscenePanel ReadPanel(const ContentNode& node, Reader& reader, int page, int panelIndex)
{
    CutscenePanel panel;
    panel.cell = ReadRect(node["cell"]);
    const Vec2 grid = reader.scene.grid;
    // The cell is measured in grid units, so the scene's grid must have been read before its
    // panels. A cell may touch the grid's far edges.
    if (panel.cell.position.x < 0 || panel.cell.position.y < 0 || panel.cell.Max().x > grid.x ||
        panel.cell.Max().y > grid.y || panel.cell.Empty())
        node["cell"].Fail("lies outside the page's grid");
    panel.firstStep = reader.Step(node["step"]);
    node.Optional("matte", panel.matteColor);
    node.Optional("border", panel.borderSize);
    node.Optional("borderColor", panel.borderColor);
    for (const ContentNode& layerNode : node["layers"].Items()) {
        PanelLayer layer;
        layer.image = reader.Image(layerNode["image"]);
        layerNode.Optional("depth", layer.depth);
        layerNode.Optional("offset", layer.offset);
        layerNode.Optional("height", layer.height);
        layerNode.Optional("flip", layer.flip);
        layerNode.Optional("cover", layer.cover);
        panel.layers.push_back(layer);
    }
    if (panel.layers.empty())
        node["layers"].Fail("a panel needs a picture");

    // One slot a step, empty until an entry fills it, so that the loop can write by step number.
    // Of two entries for the same step the later one wins.
    panel.cameraStates.resize(static_cast<std::size_t>(reader.scene.stepCount));
    for (const ContentNode& cameraNode : node["camera"].Items()) {
        CameraState camera;
        const int step = reader.Step(cameraNode["step"]);
        camera.id = fmt::format("Step {}", step);
        camera.index = step;
        cameraNode.Optional("fov", camera.fieldOfViewVal);
        // Written as a negated range so that NaN fails too; tests for too small or too large would
        // let it through.
        if (!(camera.fieldOfViewVal > 0 && camera.fieldOfViewVal < 180))
            cameraNode["fov"].Fail("a field of view lies between 0 and 180 degrees");
        camera.position = Vec3(cameraNode.Get<Vec2>("position", {0, 0}), 0);
        camera.rotation.z = cameraNode.Get<float>("roll", 0.0f);
        panel.cameraStates[static_cast<std::size_t>(step)] = camera;
    }
    // The step on which the panel first shows gets a camera with default values if the content
    // gave it none, so that slot is filled in every panel.
    if (!panel.cameraStates[static_cast<std::size_t>(panel.firstStep)]) {
        CameraState still;
        still.index = panel.firstStep;
        panel.cameraStates[static_cast<std::size_t>(panel.firstStep)] = still;
    }
    // The tilt is a reach to either side: the default 14, 8 gives -14 to 14 for the first motion
    // and -8 to 8 for the second.
    const Vec2 tilt = node.Get<Vec2>("tilt", {14, 8});
    panel.passiveMotionHState =
        PassiveMotionState{.id = "Tilt H", .outputMinimumVal = -tilt.x, .outputMaximumVal = tilt.x};
    panel.passiveMotionVState = PassiveMotionState{.id = "Tilt V",
                                                   .input = PassiveMotionControllerInput::VerticalTilt,
                                                   .outputProperty = PassiveMotionOutputProperty::Y,
                                                   .outputMinimumVal = -tilt.y,
                                                   .outputMaximumVal = tilt.y};

    if (const auto captions = node.Find("captions")) {
        for (const ContentNode& captionNode : captions->Items()) {
            CutsceneCaption caption;
            // Captions are kept in one list for the whole scene, so these two numbers are what
            // ties a caption back to its panel.
            caption.page = page;
            caption.panel = panelIndex;
            if (captionNode.Has("script"))
                ReadScriptedCaption(captionNode, reader, caption);
            else
                ReadShownCaption(captionNode, reader, caption);
            reader.scene.captions.push_back(std::move(caption));
        }
    }
    return panel;
}

VFXCutscene::VFXType ReadEffectType(const ContentNode& node)
{
    return node.AsEnum<VFXCutscene::VFXType>({"Flash", "Zoom", "Fade", "Distortion", "Glitch", "Speed", "Blur"});
}

} // namespace

int CutsceneDefinition::PageOf(int step) const
{
    int page = 0;
    // There is no early exit: the last page whose first panel has begun wins, and empty pages are
    // passed over. With pages starting on steps 0, 3 and 6, step 4 gives page 1 and step 9 gives
    // page 2. A step before them all gives page 0.
    for (int i = 0; i < std::ssize(pages); ++i)
        if (!pages[i].empty() && pages[i].front().firstStep <= step)
            page = i;
    return page;
}

CutsceneDefinition ReadCutscene(const ContentNode& root, const std::string& id)
{
    CutsceneDefinition scene;
    scene.id = id;
    Reader reader{id, scene};
    scene.title = ReadLocalized(root["title"]);
    root.Required("steps", scene.stepCount);
    if (scene.stepCount < 1)
        root["steps"].Fail("a cutscene needs at least one step");
    // Left out, this is the last step: 5 in a cutscene of 6 steps.
    scene.targetComplete = root.Get<int>("targetComplete", scene.stepCount - 1);
    if (scene.targetComplete < 0 || scene.targetComplete >= scene.stepCount)
        root["targetComplete"].Fail(
            fmt::format("lies beyond the last step {}, so the cutscene could never finish", scene.stepCount - 1));
    if (const auto next = root.Find("onComplete"))
        scene.onCutsceneComplete = next->AsEnum<OnCutsceneComplete>({"Cutscene", "Gameplay", "None"});
    root.Optional("targetCutscene", scene.targetCutscene);
    if (scene.onCutsceneComplete == OnCutsceneComplete::Cutscene && scene.targetCutscene.empty())
        root["onComplete"].Fail("names no targetCutscene to go on to");
    root.Optional("grid", scene.grid);
    if (scene.grid.x < 1 || scene.grid.y < 1)
        root["grid"].Fail("a grid has a column and a row at least");

    const auto pages = root["pages"].Items();
    for (int page = 0; page < std::ssize(pages); ++page) {
        // The reference stays good through the inner loop because ReadPanel adds to the scene's
        // captions and texts, but not to its pages.
        auto& panels = scene.pages.emplace_back();
        const auto panelNodes = pages[page]["panels"].Items();
        for (int panel = 0; panel < std::ssize(panelNodes); ++panel)
            panels.push_back(ReadPanel(panelNodes[panel], reader, page, panel));
        if (panels.empty())
            pages[page]["panels"].Fail("a page needs a panel");
    }
    // Pages without panels were refused above, so the inner front() is valid as soon as there is a
    // page at all.
    if (scene.pages.empty() || scene.pages.front().front().firstStep != 0)
        root["pages"].Fail("the first page's first panel shows on step 0");

    if (const auto sounds = root.Find("sounds")) {
        for (const ContentNode& node : sounds->Items()) {
            CutsceneSound& sound = scene.sounds.emplace_back();
            Read(node["clip"], sound.clip);
            node.Optional("loop", sound.doesLoop);
            // Steps that get no volume of their own leave a loop at full volume and a one-shot
            // silent. In 4 steps, a one-shot with step 2 and volume 0.8 ends as 0, 0, 0.8, 0.
            sound.volumes.assign(static_cast<std::size_t>(scene.stepCount), sound.doesLoop ? 1.0f : 0.0f);
            // When both keys are given, `step` is used and `volumes` is not read.
            if (const auto step = node.Find("step")) {
                sound.volumes[static_cast<std::size_t>(reader.Step(*step))] = node.Get<float>("volume", 1.0f);
            } else if (const auto volumes = node.Find("volumes")) {
                const auto values = volumes->As<std::vector<float>>();
                // Instrument states are found by step number, so a full list needs one volume a
                // step, neither more nor fewer.
                if (values.size() != sound.volumes.size())
                    volumes->Fail(fmt::format("expected a volume for each of the {} steps", scene.stepCount));
                sound.volumes = values;
            }
        }
    }
    if (const auto effects = root.Find("effects"))
        for (const ContentNode& node : effects->Items())
            scene.effects.push_back({reader.Step(node["step"]), ReadEffectType(node["type"])});
    if (const auto pictures = root.Find("pictures")) {
        for (const ContentNode& node : pictures->Items()) {
            CutscenePicture& picture = scene.pictures.emplace_back();
            picture.image = reader.Image(node["image"]);
            for (const ContentNode& step : node["steps"].Items())
                picture.steps.push_back(reader.Step(step));
            node.Optional("at", picture.at);
            node.Optional("size", picture.size);
        }
    }
    if (const auto triggers = root.Find("triggers")) {
        for (const ContentNode& node : triggers->Items()) {
            AnimationTrigger& trigger = scene.triggers.emplace_back();
            node.Required("page", trigger.page);
            node.Required("panel", trigger.panel);
            node.Optional("layer", trigger.layer);
            // The order of the tests matters: && stops at the first that fails, so a page out of
            // range never indexes the pages, nor a bad panel number the panels. The pages must be
            // complete by now, since the layer counts come from them.
            const bool known = trigger.page >= 0 && trigger.page < std::ssize(scene.pages) && trigger.panel >= 0 &&
                               trigger.panel < std::ssize(scene.pages[trigger.page]) && trigger.layer >= 0 &&
                               trigger.layer < std::ssize(scene.pages[trigger.page][trigger.panel].layers);
            if (!known)
                node.Fail("names no layer of this cutscene");
            trigger.triggerName = node.Get<std::string>("motion");
            if (trigger.triggerName != "Shake" && trigger.triggerName != "Pop" && trigger.triggerName != "Slide")
                node["motion"].Fail("expected Shake, Pop or Slide");
            trigger.timelineStep = reader.Step(node["step"]);
            if (const auto direction = node.Find("direction"))
                trigger.direction =
                    direction->AsEnum<StrivelStepDirection>({"BothDirections", "ForwardOnly", "BackwardOnly"});
        }
    }
    if (const auto thumbnails = root.Find("thumbnails")) {
        for (const ContentNode& node : thumbnails->Items()) {
            ThumbnailMenuItem& item = scene.thumbnails.emplace_back();
            item.thumbnail = reader.Image(node["thumbnail"]);
            item.step = reader.Step(node["step"]);
            node.Optional("instantTransition", item.instantTransition);
        }
    }
    return scene;
}

} // namespace torvask
