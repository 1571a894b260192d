/*
 * Tests cutscenes from their content to their end: the controller that finishes one and hands over
 * to a scene, the sprites tied to its steps, the reader that turns JSON into a definition, and the
 * story that decides which chapter is due. The step lives in the comic namespace, not in the
 * controller, so tests move it there and then look at what followed. CutsceneTest sets up the
 * platform, engine and scenes, and StoryTest borrows them.
 */
#include "cinematics/CutsceneContent.h"
#include "cinematics/CutsceneController.h"
#include "cinematics/Story.h"
#include "client/TempFolder.h"
#include "data/User.h"
#include "engine/comic/Comic.h"
#include "engine/content/Content.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Ui.h"
#include "platform/Platform.h"

#include <gtest/gtest.h>

namespace torvask {
namespace {

// The order of the members matters: the platform is built from the folder, clock and network, so
// these come first and are destroyed after it.
struct CutsceneTest : testing::Test {
    TempFolder folder;
    ManualClock clock;
    ManualNetwork network;
    Platform platform{folder.Path(), clock, network};
    Engine engine;
    ui::Ui& interface = engine.Add<ui::Ui>();
    std::vector<std::string> loaded;

    CutsceneTest()
    {
        comic::Begin(8);
        // The scenes only note their names, so a test can read from `loaded` what was opened and
        // in which order. The name is captured by value because the loop variable is gone by the
        // time a scene loads.
        for (const char* scene : {"LoadingScreen", "Home"})
            Scenes::Register(scene, [this, scene] { loaded.emplace_back(scene); });
    }

    // Sets the goal and the hand-over before running a frame, so that the controller starts with
    // them in place. The extra callback counts how often it finishes.
    CutsceneController& Controller(int targetComplete, OnCutsceneComplete next)
    {
        auto& controller = Object::Create("Cutscene").Add<CutsceneController>();
        controller.targetComplete = targetComplete;
        controller.onCutsceneComplete = next;
        controller.OnComplete.emplace_back([this] { ++completions; });
        engine.RunFrame();
        return controller;
    }

    int completions = 0;
};

TEST_F(CutsceneTest, ItFinishesOnceOnReachingItsStepWhicheverWayItGetsThere)
{
    Controller(5, OnCutsceneComplete::None);
    for (const int step : {3, 4})
        comic::SetTargetStep(step);
    EXPECT_EQ(completions, 0);
    // Reaching step 5, staying on it, passing it and going back below it add up to one completion.
    for (const int step : {5, 5, 6, 4})
        comic::SetTargetStep(step);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(CutsceneController::CutsceneId(), 1);
    // A full second is longer than the hand-over's wait, so a load would have shown up by now.
    engine.RunSeconds(1);
    EXPECT_TRUE(loaded.empty()); // None stays in the scene
}

TEST_F(CutsceneTest, SkippingFinishesItOnlyWhenTheLastStepIsFarEnough)
{
    auto& controller = Controller(5, OnCutsceneComplete::Gameplay);
    // Four steps end at step 3, short of the goal of 5, so skipping does nothing. Eight steps end
    // at 7, which is far enough.
    comic::Begin(4);
    controller.SkipCustscene();
    EXPECT_EQ(completions, 0);
    comic::Begin(8);
    controller.SkipCustscene();
    EXPECT_EQ(completions, 1);
}

TEST_F(CutsceneTest, TheHandOverWaitsHalfASecondOfRealTimeAndCountsEveryFinishedCutscene)
{
    // Starting from 3 shows that finishing adds one to the stored count and doesn't just set it to
    // 1.
    platform.store.SetInt(CutsceneController::cutsceneIdKey, 3);
    Controller(2, OnCutsceneComplete::Gameplay);
    // With game time stopped, only a wait in real time can run out.
    Time::SetScale(0);
    comic::SetTargetStep(2);
    EXPECT_EQ(CutsceneController::CutsceneId(), 4);
    // The scene to go to is stored at once, before the wait; what loads afterwards is the loading
    // screen.
    EXPECT_EQ(platform.store.GetString("nextScene"), "Home");
    engine.RunSeconds(0.4f);
    EXPECT_TRUE(loaded.empty());
    // Together with the 0.4 above this makes 0.6 seconds, past the half second.
    engine.RunSeconds(0.2f);
    EXPECT_EQ(loaded, std::vector<std::string>{"LoadingScreen"});
    // The scale is shared by the whole process, so it is put back for the tests that follow.
    Time::SetScale(1);
}

TEST_F(CutsceneTest, ASecondControllerGivesWayAndTheFirstStaysInCharge)
{
    auto& first = Controller(1, OnCutsceneComplete::None);
    // A handle, unlike a reference, can still be asked about its object once that is destroyed, as
    // the last check does.
    const Handle<Object> second = Object::Create("Second");
    second->Add<CutsceneController>();
    engine.RunFrames(2);
    EXPECT_EQ(CutsceneController::controller.Get(), &first);
    EXPECT_FALSE(second);
}

TEST_F(CutsceneTest, ASpriteShowsOnItsStepsAndFadesOtherwise)
{
    auto& picture = ui::Ui::Root().Add("Picture");
    picture.color.a = 0;
    auto& sprite = Object::Create("Sprite").Add<CutsceneSprite>();
    sprite.sprite = picture;
    sprite.targetStep = {2, 3};
    engine.RunFrame();
    // The list enters the range from below, leaves it above and comes back, so hiding is tried on
    // both sides. The run of 0.3 seconds lets each fade end before alpha is read.
    const std::pair<int, float> steps[] = {{1, 0}, {2, 1}, {3, 1}, {4, 0}, {2, 1}, {1, 0}};
    for (const auto& [step, alpha] : steps) {
        comic::SetTargetStep(step);
        engine.RunSeconds(0.3f);
        EXPECT_FLOAT_EQ(picture.color.a, alpha) << step;
    }
}

// A cutscene written in place; each case breaks one thing of it.
std::string Scene(std::string_view steps = "3", std::string_view caption = R"({"kind": "speech", "steps": [0, 2],
    "text": "Hi [PLAYER NAME]", "tip": [0.5, 0.5]})",
                  std::string_view image = "images/ui/dots.png", std::string_view fov = "60",
                  std::string_view extra = "")
{
    // Doubled braces are literal ones for fmt. The extra text lands between two fields, so it must
    // be empty or end in a comma of its own.
    return fmt::format(R"({{"title": "Test", "steps": {}, {} "pages": [{{"panels": [{{"cell": [0, 0, 3, 2], "step": 0,
        "layers": [{{"image": "{}"}}], "camera": [{{"step": 0, "fov": {}}}], "captions": [{}]}}]}}]}})",
                       steps, extra, image, fov, caption);
}

// Parses text from memory under a made-up path, which is the path that errors should then report.
CutsceneDefinition Read(const std::string& text)
{
    const ContentFile file = ContentFile::FromText("data/story/test.json", text);
    return ReadCutscene(file.Root(), "test");
}

TEST(CutsceneContent, ASceneThatCannotPlayIsRefusedWithTheFileAndThePlace)
{
    struct Case {
        std::string text;
        const char* where;
    };
    // Each case strays from a scene of three steps, 0 to 2: a script with two entries, a script
    // that opens with Hold and so has nothing to hold, or a caption or goal at step 3. `where` is
    // the part of the message that must name the place.
    const Case cases[] = {
        {Scene("0"), "/steps"},
        {Scene("3", R"({"kind": "speech", "steps": [0, 2], "text": "Hi", "tip": [0.5, 0.5]})", "images/story/none.png"),
         "/pages/0/panels/0/layers/0/image"},
        {Scene("3", R"({"kind": "speech", "steps": [0, 2], "text": "Hi", "tip": [0.5, 0.5]})", "images/ui/dots.png",
               "180"),
         "/pages/0/panels/0/camera/0/fov"},
        {Scene("3", R"({"states": [{"id": "A"}], "script": ["A", "Hold"]})"), "/pages/0/panels/0/captions/0/script"},
        {Scene("3", R"({"states": [{"id": "A"}], "script": ["Hold", "A", "A"]})"), "/captions/0/script/0"},
        {Scene("3", R"({"kind": "speech", "steps": [0, 3], "text": "Hi", "tip": [0.5, 0.5]})"), "/captions/0/steps/1"},
        {Scene("3", R"({"kind": "speech", "steps": [0, 1], "text": "Hi", "tip": [0.5, 0.5]})", "images/ui/dots.png",
               "60", R"("targetComplete": 3,)"),
         "/targetComplete"},
        {Scene("3", R"({"kind": "speech", "steps": [0, 1], "text": "Hi", "tip": [0.5, 0.5]})", "images/ui/dots.png",
               "60", R"("sounds": [{"clip": "sounds/story/none.ogg"}],)"),
         "sounds/story/none.ogg"},
    };
    for (const Case& c : cases) {
        try {
            Read(c.text);
            // Reported without stopping, so the remaining cases still run. Only ContentError is
            // caught; another kind of exception fails the test.
            ADD_FAILURE() << "accepted: " << c.where;
        } catch (const ContentError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("data/story/test.json"), std::string::npos) << message;
            EXPECT_NE(message.find(c.where), std::string::npos) << message;
        }
    }
}

TEST(CutsceneContent, TheShortFormShowsACaptionFromOneStepToAnotherAndKeepsItsTexts)
{
    const CutsceneDefinition scene = Read(Scene("4", R"({"kind": "narration", "steps": [1, 2],
        "text": {"english": "Night", "indonesia": "Malam"}})"));
    ASSERT_EQ(scene.captions.size(), 1u);
    const CaptionScript& script = scene.captions[0].script;
    // Steps 1 to 2 out of four become a script that is off at 0, turns on at 1, holds at 2 and
    // goes off at 3.
    EXPECT_EQ(script.stateScript, (std::vector<std::string>{"Off", "On", "Hold", "Off"}));
    // The text gives no goal, so it falls to the last step.
    EXPECT_EQ(scene.targetComplete, 3);
    // The look holds a key, not the words; both languages are found in `texts` under it.
    const std::string key = script.states[1].text;
    EXPECT_EQ(scene.texts.at(key).indonesia, "Malam");
}

// Adds nothing to the fixture, but gives the story's tests a suite name of their own.
struct StoryTest : CutsceneTest {};

TEST_F(StoryTest, EveryChapterLoadsWithEightToSixteenPanelsInBothLanguages)
{
    ASSERT_EQ(Story::Chapters().size(), 4u);
    for (const StoryChapter& chapter : Story::Chapters()) {
        const CutsceneDefinition& scene = chapter.cutscene;
        int panels = 0;
        for (const auto& page : scene.pages)
            panels += static_cast<int>(page.size());
        EXPECT_GE(panels, 8) << chapter.id;
        EXPECT_LE(panels, 16) << chapter.id;
        for (const auto& [key, text] : scene.texts) {
            EXPECT_FALSE(text.english.empty()) << key;
            // Equal texts would mean that a line was left untranslated.
            EXPECT_NE(text.indonesia, text.english) << key;
        }
    }
}

TEST_F(StoryTest, ThePrologueComesOnceBeforeTheFirstRaceAndTheOthersAfterTheirBosses)
{
    User record;
    EXPECT_TRUE(Story::IsNewPlayer(record));
    // One race won is enough to stop being a new player.
    record.races["Point 1-1A"].state = Race::won;
    EXPECT_FALSE(Story::IsNewPlayer(record));

    ASSERT_NE(Story::DueBeforeRace(), nullptr);
    EXPECT_EQ(Story::DueBeforeRace()->id, "prologue");
    Story::MarkSeen("prologue");
    // Marking a chapter twice must not list it twice, as the stored text below shows.
    Story::MarkSeen("prologue");
    EXPECT_EQ(Story::DueBeforeRace(), nullptr);
    EXPECT_EQ(platform.store.GetString(Story::seenKey), "prologue");

    const auto beaten = [](std::initializer_list<std::string_view> bosses) {
        // Capturing an initializer_list copies no elements. Its array lives until the end of the
        // statement that calls `beaten`, so the predicate must be used there and not kept.
        return [bosses](std::string_view boss) { return std::ranges::find(bosses, boss) != bosses.end(); };
    };
    EXPECT_EQ(Story::DueAfterBosses(beaten({})), nullptr);
    EXPECT_EQ(Story::DueAfterBosses(beaten({"boss_01", "boss_08"}))->id, "first_boss");
    Story::MarkSeen("first_boss");
    // The same bosses are beaten as before, but with first_boss seen the next chapter comes up.
    // They are handed out one at a time.
    EXPECT_EQ(Story::DueAfterBosses(beaten({"boss_01", "boss_08"}))->id, "the_heir");
    // The prologue and first_boss count; the_heir was due but never marked.
    EXPECT_EQ(Story::SeenChapters().size(), 2u);
}

} // namespace
} // namespace torvask
