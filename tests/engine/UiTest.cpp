/*
 * Drives the UI as a player would: the fixture starts an engine with the Ui in it, builds widgets
 * from JSON or loads whole layouts, and feeds in touches, text and keys, which take effect as
 * frames run. The tests then read back widget state, recorded button events or the vertices of a
 * drawn canvas. Touches and screen rectangles use a space 720 high with y growing downwards, while
 * a widget's "at" is an offset with y growing upwards. Widgets built without an anchor are
 * expected around the middle of the screen.
 */
#include "engine/render/Canvas.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Widgets.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace torvask::ui {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;
using Finger = Input::FingerAction;

// The centre of the 1280 x 720 space, where a widget with neither anchor nor offset lies.
constexpr Vec2 middle{640, 360};

class UiTest : public ::testing::Test {
protected:
    UiTest() { engine.Add<Ui>(); }

    Widget& Build(std::string_view json)
    {
        Layouts& layouts = Ui::Get().GetLayouts();
        // The text goes through Keep before it is built, and the new widget hangs under the root.
        // It stays there until it is destroyed, so a test that builds several in turn and wants
        // each alone has to destroy them itself.
        return layouts.Build(layouts.Keep(ContentFile::FromText("test.json", json)), Ui::Root());
    }
    void Touch(Finger action, Vec2 point, int id = 0)
    {
        Engine::Get<Input>().FeedTouch(id, action, point);
        // One frame for each action, so a press and its release are never handled in the same
        // frame.
        engine.RunFrame();
    }
    void Tap(Vec2 point)
    {
        Touch(Finger::Down, point);
        Touch(Finger::Up, point);
    }
    void Record(Button& button)
    {
        // The name is read when the event happens, not when this is set up, so a button may be
        // renamed afterwards. The button is held by reference and the events go into the fixture's
        // list.
        button.onPress = [this, &button](bool down) { events.push_back(button.name + (down ? " down" : " up")); };
        button.onClick = [this, &button] { events.push_back(button.name + " click"); };
    }

    Engine engine;
    std::vector<std::string> events;
};

TEST_F(UiTest, EveryLayoutLoadsAndDraws)
{
    for (const std::string& path : Content::List("layouts", ".json")) {
        // Styles and the theme are parts that layouts draw on, not layouts to be loaded by
        // themselves.
        if (path.starts_with("layouts/styles/") || path == "layouts/theme.json")
            continue;
        // Cuts off "layouts/" (8 characters) and ".json" (5): "layouts/online/leaderboard.json"
        // becomes "online/leaderboard", the form that Load takes.
        const std::string_view name = std::string_view(path).substr(8, path.size() - 13);
        Widget& layout = Load(name);
        Canvas canvas;
        Ui::Draw(canvas);
        for (const CanvasVertex& vertex : canvas.vertices)
            ASSERT_TRUE(std::isfinite(vertex.x + vertex.y + vertex.u + vertex.v)) << path;
        layout.Destroy();
    }
}

TEST_F(UiTest, MistakesNameTheFileAndThePlace)
{
    // Each message has to lead to the mistake: by the path of keys and indices within the JSON, by
    // the misspelt name, or by the image file that was looked for. "text" is unknown in the second
    // case because the widget is not declared to be a label.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"children": [{"colour": "red"}]})", "test.json: /children/0/colour: unknown key"},
        {R"({"text": "no label inside"})", "/text: unknown key"},
        {R"({"style": "primry"})", "no style primry"},
        {R"({"color": "mauve/50"})", "no colour mauve/50"},
        {R"({"type": "sprite", "icon": "nothing"})", "images/icons/nothing.png"},
        {R"({"style": "header", "set": {"Front": {}}})", "/set/Front"}};
    for (const auto& [json, message] : cases)
        EXPECT_THAT([&] { Build(json); }, ThrowsMessage<ContentError>(HasSubstr(message)));
    Widget& header = Build(R"({"style": "header"})");
    EXPECT_THAT([&] { header.Get("Score"); },
                ThrowsMessage<ContentError>(HasSubstr("test.json: /: there is no widget \"Score\"")));
    EXPECT_THROW(header.Get<Label>("Back"), ContentError);
}

TEST_F(UiTest, AnchorsFollowTheWindowsShape)
{
    Widget& corner = Build(R"({"anchor": "top-right", "at": [-10, -20], "size": ["25%", 50]})");
    // The right edge lies at 1280 - 10 = 1270 and a quarter of the width is 320, so x is 950; 20
    // below the top gives y.
    EXPECT_EQ(corner.ScreenRect(), (Rect{{950, 20}, {320, 50}}));
    Engine::Get<Input>().SetScreenPixels({1920, 1440});
    // The height stays 720 whatever the window, so a 4:3 window is 960 wide: a quarter is 240, and
    // x = 960 - 10 - 240 = 710. The widget follows without being built again.
    EXPECT_EQ(corner.ScreenRect(), (Rect{{710, 20}, {240, 50}}));
}

TEST_F(UiTest, PressAndClickAreSeparateForEachFinger)
{
    Widget& screen = Build(R"({"children": [{"style": "primary", "name": "A"},
                                            {"style": "primary", "name": "B", "at": [400, 0]}]})");
    Record(screen.Get<Button>("A"));
    Record(screen.Get<Button>("B"));
    Touch(Finger::Down, middle, 0);
    Touch(Finger::Down, {1040, 360}, 1);
    // Finger 0 lets go far away from A, which therefore gets its "up" but no click. Finger 1 is
    // still on B and clicks it, after the "up".
    Touch(Finger::Up, {10, 10}, 0);
    Touch(Finger::Up, {1040, 360}, 1);
    EXPECT_THAT(events, ElementsAre("A down", "B down", "A up", "B up", "B click"));
}

TEST_F(UiTest, WhatIsOutOfReachTakesNoInput)
{
    const std::function<void(Widget&)> cases[] = {
        [](Widget& panel) { panel.alpha = 0; },
        [](Widget& panel) { panel.SetActive(false); },
        [](Widget& panel) {
            // Stretched in one direction but flat in the other, so it covers no area.
            panel.scale = {3, 0};
        },
        [](Widget& panel) { panel.PlayReverse(); },
        [](Widget& panel) { panel.Get<Button>("Go").enabled = false; },
        [](Widget& panel) { panel.Add().blocks = true; },
    };
    for (const auto& putOutOfReach : cases) {
        Widget& panel = Build(R"({"children": [{"style": "primary", "name": "Go"}]})");
        Record(panel.Get<Button>("Go"));
        putOutOfReach(panel);
        // Asked before any frame has run, so the sightings must already reflect the change. None
        // at all will do as well, as for a panel that is no longer active.
        EXPECT_TRUE(std::ranges::none_of(Ui::Sightings(), &Sighting::tappable));
        Tap(middle);
        EXPECT_THAT(events, ElementsAre());
        panel.Destroy();
    }
}

TEST_F(UiTest, AButtonHiddenUnderTheFingerLetsGoAndOneMayDestroyItself)
{
    Widget& panel = Build(R"({"children": [{"style": "primary", "name": "Go"}]})");
    Record(panel.Get<Button>("Go"));
    Touch(Finger::Down, middle);
    panel.SetActive(false);
    Touch(Finger::Up, middle);
    // A press is always closed by an "up", even if the button is hidden before the finger lifts,
    // so that nothing stays held down; there is no click.
    EXPECT_THAT(events, ElementsAre("Go down", "Go up"));

    panel.SetActive(true);
    // The handler destroys the panel that holds the very button being clicked. The tap must get
    // through that, and the handle must be empty afterwards.
    const Handle<Button> button = panel.OnClick("Go", [&panel] { panel.Destroy(); });
    Tap(middle);
    EXPECT_FALSE(button);
}

TEST_F(UiTest, FadesReverseMidwayAndKeepTheirTimeBase)
{
    Widget& real = Build(R"({"alpha": 0, "fade": 1, "active": false})");
    Widget& game = Build(R"({"alpha": 0, "fade": 1, "fadeTime": "game"})");
    // Game time stands still from here, so only the fade that runs on real time can move.
    Time::SetScale(0);
    real.PlayForward();
    game.PlayForward();
    engine.RunSeconds(0.5f);
    real.PlayReverse();
    engine.RunSeconds(0.25f);
    // Up to 0.5 in half a second, then back by 0.25 from there: reversing neither jumps to 1 first
    // nor starts over. The widget already counts as inactive while it is still fading out.
    EXPECT_NEAR(real.alpha, 0.25f, 1e-4);
    EXPECT_FALSE(real.IsActive());
    EXPECT_EQ(game.alpha, 0);
}

TEST_F(UiTest, MarkupNeverShows)
{
    // Tags vanish even when they do not pair up: the second case has a "[-]" too many and closes
    // an "[/i]" that was never opened, the third never closes its tag. Brackets and a "<" that
    // form no tag stay as text.
    const std::pair<const char*, const char*> cases[] = {{"Collect [FFF800]3[-] Debris", "Collect 3 Debris"},
                                                         {"[b][00FFB5]Level[-][-][/b][/i]", "Level"},
                                                         {"[sub]never closed", "never closed"},
                                                         {"<color=red>Failure !</color>", "Failure !"},
                                                         {"a[0] < b [", "a[0] < b ["}};
    for (const auto& [text, plain] : cases)
        EXPECT_EQ(StripMarkup(text), plain);
}

TEST_F(UiTest, TextsFollowTheLanguageAndKeepTheirNumbers)
{
    auto& label = static_cast<Label&>(Build(R"({"type": "label", "text": {"en": "{0} left", "id": "Sisa {0}"}})"));
    Widget& untranslated = Build(R"({"type": "label", "text": {"en": "Nitro", "id": ""}})");
    // The number is kept apart from the text, so a change of language puts it into the new
    // sentence without another call to Fill.
    label.Fill(3);
    EXPECT_EQ(label.PlainText(), "3 left");
    Ui::SetLanguage("id");
    EXPECT_EQ(label.PlainText(), "Sisa 3");
    EXPECT_EQ(untranslated.PlainText(), "Nitro");
}

TEST_F(UiTest, TextStaysInsideItsLabel)
{
    // Three ways to run out of room: a sentence that can break at its blanks, one word with no
    // place to break, and Japanese, which has no blanks at all.
    for (const char* text :
         {"A sentence that is much too long for one line of this label", "Unbreakablylongwordinanarrowbox",
          "新宿の夜は長くて道はどこまでも続いているように見える"}) {
        auto& label = static_cast<Label&>(Build(R"({"style": "body", "size": [200, 70]})"));
        label.SetText(text);
        EXPECT_LE(label.Lines().width, 200.1f) << text;
        EXPECT_LE(label.Lines().height, 70.1f) << text;
        // The text may be made smaller to fit, but it has to remain larger than 12.
        EXPECT_GT(label.Lines().size, 12) << text;
    }
}

TEST_F(UiTest, ATextTypedOutShowsOnlyWhatIsRevealedUntilItIsSetAgain)
{
    auto& label = static_cast<Label&>(Build(R"({"type": "label", "text": "Go é far", "size": [300, 40]})"));
    // Counts what the whole UI draws, so the label must be the only thing on the screen. Letters
    // add equal numbers of vertices, which is why counts can be compared below.
    const auto verticesDrawn = [] {
        Canvas canvas;
        Ui::Draw(canvas);
        return canvas.vertices.size();
    };
    const std::size_t whole = verticesDrawn();
    ASSERT_GT(whole, 0u);
    label.Reveal(0);
    EXPECT_EQ(label.PlainText(), "");
    EXPECT_EQ(verticesDrawn(), 0u);
    // Three of the six letters, the one of two bytes among them; the blanks draw nothing.
    label.Reveal(4);
    // Reveal counts characters and not bytes: G, o, the blank and é make four, where four bytes
    // would cut the é in half.
    EXPECT_EQ(label.PlainText(), "Go é");
    EXPECT_EQ(verticesDrawn() * 2, whole);
    label.SetText("Go");
    EXPECT_EQ(label.PlainText(), "Go");
    EXPECT_GT(verticesDrawn(), 0u);
}

TEST_F(UiTest, DraggingAListScrollsItWithoutClicking)
{
    // The list covers y from 260 to 460 and the rows are 100 high, so A and B are in view while C
    // and D lie below. The row in the file is an inactive template that takes no room; its clones
    // are active.
    auto& list = static_cast<ScrollView&>(Build(R"({"type": "scroll", "size": [300, 200], "children": [
        {"style": "column", "anchor": "top", "gap": 0, "children": [
            {"type": "button", "name": "Row", "size": [0, 100], "active": false}]}]})"));
    for (const char* name : {"A", "B", "C", "D"}) {
        auto& row = static_cast<Button&>(list.Get("Row").Clone());
        row.name = name;
        Record(row);
    }
    Tap({640, 500}); // where C lies, clipped away
    Touch(Finger::Down, {640, 440});
    Touch(Finger::Move, {640, 100});
    Touch(Finger::Up, {640, 100});
    engine.RunSeconds(2);
    // Four rows make 400 in a window of 200, so the list can scroll by 200 at most, although the
    // finger moved 340. The two seconds let it come to rest.
    EXPECT_EQ(list.Offset(), 200);
    // Now 180 below the top of the list plus 200 scrolled is 380, which falls in D. The same point
    // was on B before.
    Tap({640, 440});
    EXPECT_THAT(events, ElementsAre("B down", "B up", "D down", "D up", "D click"));
}

// A widget keeps only its place in its file, which is read again for a copy: the copy is the whole row, with what
// its styles add, and a mistake in the code still names the file and the place.
TEST_F(UiTest, ACopyOfALoadedWidgetReadsItsFileAgainAndIsTheSameWidget)
{
    // Writes a widget and everything below it as one string, so that two trees can be compared at
    // once. It is a std::function because a lambda cannot call itself by name.
    const std::function<std::string(const Widget&)> describe = [&](const Widget& widget) {
        std::string text =
            widget.name + "(" + widget.PlainText() + fmt::format(" {}x{}", widget.Size().x, widget.Size().y);
        for (const auto& child : widget.Children())
            text += " " + describe(*child);
        return text + ")";
    };
    Widget& board = Load("online/leaderboard");
    const Widget& row = board.Get("Rows/Row");
    const Widget& copy = row.Clone();
    EXPECT_EQ(describe(copy), describe(row));
    // Makes sure that the comparison above was between rows with something in them.
    EXPECT_GT(copy.Children().size(), 3u);
    EXPECT_EQ(copy.Parent(), row.Parent());
    EXPECT_THAT([&] { row.Get("Nothing"); },
                ThrowsMessage<ContentError>(HasSubstr("layouts/online/leaderboard.json: /children/")));
}

TEST_F(UiTest, TabsExcludeOneAnotherAndSlidersFollowTheFinger)
{
    Widget& screen = Build(R"({"children": [{"style": "tab", "name": "A", "on": true, "at": [-300, 0]},
        {"style": "tab", "name": "B"}, {"style": "slider", "name": "Volume", "at": [0, -200], "size": [400, 14]}]})");
    Tap(middle);
    // The second tap on the tab that is already on must not turn it off.
    Tap(middle);
    EXPECT_FALSE(screen.Get<Toggle>("A").IsOn());
    EXPECT_TRUE(screen.Get<Toggle>("B").IsOn());
    Touch(Finger::Down, {540, 560});
    // The slider is 400 wide around x = 640 and so starts at 440: (540 - 440) / 400 = 0.25.
    EXPECT_EQ(screen.Get<Slider>("Volume").Value(), 0.25f);
    // The finger has left the slider both sideways and upwards, yet still moves it; the value
    // stops at 1 and the fill shows it.
    Touch(Finger::Up, {1200, 100});
    EXPECT_EQ(screen.Get<Box>("Volume/Fill").fillAmount, 1);
}

TEST_F(UiTest, AFieldTakesWholeCharactersUpToItsLimit)
{
    auto& field = static_cast<TextField&>(Build(R"({"style": "field", "limit": 3})"));
    Input& input = Engine::Get<Input>();
    // Typed with no field in focus, so it must be dropped and not saved up for the field that the
    // tap then selects.
    input.FeedText("unfocused");
    Tap(middle);
    input.FeedText("A\r新宿区");
    engine.RunFrame();
    // The carriage return is left out and does not count towards the limit; the fourth character
    // is refused.
    EXPECT_EQ(field.Value(), "A新宿");
    input.FeedKey("Backspace", true);
    engine.RunFrame();
    // Backspace takes off a whole character, here one of three bytes in UTF-8.
    EXPECT_EQ(field.Value(), "A新");
    Tap({5, 5});
    EXPECT_FALSE(Ui::IsTyping());
}

TEST_F(UiTest, TabMovesTheTypingOnToTheNextFieldOfTheScreenAndShiftTabBack)
{
    Widget& form = Build(R"({"children": [
        {"style": "field", "name": "A", "at": [0, -100]},
        {"style": "field", "name": "B", "at": [0, 0]},
        {"style": "field", "name": "C", "at": [0, 100]}]})");
    auto& first = form.Get<TextField>("A");
    auto& second = form.Get<TextField>("B");
    auto& third = form.Get<TextField>("C");
    Input& input = Engine::Get<Input>();
    // The key is released in a frame of its own, so the next press of the same key counts as a new
    // one.
    const auto press = [&](const char* key) {
        input.FeedKey(key, true);
        engine.RunFrame();
        input.FeedKey(key, false);
        engine.RunFrame();
    };
    first.Focus();
    press("Tab");
    EXPECT_TRUE(second.HasFocus());
    input.FeedText("x");
    engine.RunFrame();
    EXPECT_EQ(second.Value(), "x");
    EXPECT_EQ(first.Value(), "");
    press("Tab");
    press("Tab");
    EXPECT_TRUE(first.HasFocus()) << "round again";
    // Shift is held throughout the Tab press. Going back from the first field leads round to the
    // last.
    input.FeedKey("Left Shift", true);
    press("Tab");
    input.FeedKey("Left Shift", false);
    EXPECT_TRUE(third.HasFocus());
}

TEST_F(UiTest, CharactersThatTheTypefaceLacksComeFromTheFallback)
{
    Fonts fonts(Ui::Get().GetLayouts().fontFiles);
    // The characters are compared by their pixels, in pairs from three scripts, so no reference
    // pictures are needed.
    const auto picture = [&fonts](char32_t character) {
        return fonts.Rasterise({.character = character, .size = 32}).coverage;
    };
    // Without it each would be the same empty box.
    EXPECT_NE(picture(U'新'), picture(U'宿'));
    EXPECT_NE(picture(U'の'), picture(U'宿'));
    EXPECT_NE(picture(U'Ж'), picture(U'Я'));
}

TEST_F(UiTest, ASlicedSpriteKeepsItsCornersAndStretchesTheRest)
{
    auto& sprite =
        static_cast<Sprite&>(Build(R"({"type": "sprite", "icon": "credit", "slice": 16, "size": [400, 100]})"));
    const Vec2 corner = 16.0f / Vec2(sprite.GetTexture()->Width(), sprite.GetTexture()->Height());
    // The sprite spans 440 to 840 and 310 to 410. Its cuts lie 16 in from each edge, where the
    // texture coordinates must be 16 texture pixels in, so corners are drawn at their own size and
    // only what lies between is stretched.
    const std::map<int, float> uAtX{{440, 0}, {456, corner.x}, {824, 1 - corner.x}, {840, 1}};
    const std::map<int, float> vAtY{{310, 0}, {326, corner.y}, {394, 1 - corner.y}, {410, 1}};
    Canvas canvas;
    Ui::Draw(canvas);
    // Three by three patches, each of two triangles.
    EXPECT_EQ(canvas.indices.size(), 9u * 6);
    for (const CanvasVertex& vertex : canvas.vertices) {
        // Looking up with at() throws for a vertex that lies on none of the four lines, so a stray
        // one fails the test too. Rounding gives the whole-number key.
        EXPECT_NEAR(vertex.u, uAtX.at(RoundToInt(vertex.x)), 1e-4f);
        EXPECT_NEAR(vertex.v, vAtY.at(RoundToInt(vertex.y)), 1e-4f);
    }
}

} // namespace
} // namespace torvask::ui
