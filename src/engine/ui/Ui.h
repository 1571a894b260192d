// The interface as an engine system: it owns the tree of widgets, gives them their input and draws them.
#pragma once

#include "engine/input/Input.h"
#include "engine/ui/Widget.h"

namespace torvask {
class Canvas;
}

namespace torvask::ui {

class Control;
class Fonts;
class GlyphAtlas;
class Layouts;
class Pointers;

/// Something that a player can see now.
struct Sighting {
    std::string name;
    std::string text;
    /// Layout units from the top left.
    Rect rect;
    /// A touch at its centre would reach it.
    bool tappable = false;
};

class Ui : public System {
public:
    Ui();
    ~Ui() override;

    static Ui& Get() { return Engine::Get<Ui>(); }
    /// Covers the screen, and outlives every scene.
    static Widget& Root() { return *Get().root; }

    /// "en" or "id". Every text that came from a layout follows at once.
    static void SetLanguage(std::string_view code) { Get().language = code; }
    static const std::string& Language() { return Get().language; }

    /// The control or blocker that a touch there would reach; null when it would go through to the scene.
    static Widget* WidgetAt(Vec2 screenPoint);
    /// The widget under the first finger, or null.
    static Widget* Touched();
    /// The widget under the mouse or, without one, under the first finger.
    static Widget* Hovered();
    /// Whether that finger came down on a widget. It holds until the end of the frame in which the finger lifts.
    static bool Owns(int touchId);
    /// A text field has the keyboard.
    static bool IsTyping();

    /// Called before the action of every button that is not silent.
    std::function<void()> onButtonClick;

    /// Everything on the screen that has a name or a text.
    static std::vector<Sighting> Sightings();
    /// Lets things of the scene that take presses join that list, for as long as `owner` lives.
    /// Those that a widget covers are reported as not tappable.
    static void AddSightings(const Tracked& owner, std::function<void(std::vector<Sighting>&)> list);

    /// Empties the canvas and draws every visible widget onto it.
    static void Draw(Canvas& canvas);
    static std::int64_t FramesDrawn() { return Get().framesDrawn; }
    /// Makes the pictures of the characters that the labels in `root`'s tree show, hidden ones too, and of `more` at
    /// each label's size: what a screen will write later then takes no memory when it first shows.
    static void MakeGlyphs(const Widget& root, std::string_view more = {});
    /// The glyphs of every label on and below `root`, as MakeGlyphs, and the pictures of every sprite, shown or not,
    /// made ready at the next frame drawn: showing any of them later takes no memory.
    static void PrepareToDraw(const Widget& root);
    /// The pictures of every sprite on and below `root` are not to be drawn for a while: the first frame drawn
    /// without one gives its copy on the GPU back.
    static void LetGoOfPictures(const Widget& root);

    Layouts& GetLayouts() { return *layouts; }
    Fonts& GetFonts() { return *fonts; }
    Pointers& GetPointers() { return *pointers; }
    /// The place that the root sits in.
    static Place ScreenPlace();

    void BeginFrame() override;
    void Frame() override;
    void EndFrame() override;

private:
    friend class Widget;

    struct Owned {
        Handle<Widget> widget;
        Handle<const Tracked> owner;
    };
    struct SightingSource {
        Handle<const Tracked> owner;
        std::function<void(std::vector<Sighting>&)> list;
    };

    static void DrawTree(const Widget& widget, const Place& outer, Painter& painter);
    static void ListTree(const Widget& widget, const Place& outer, std::vector<Sighting>& list);

    std::unique_ptr<Layouts> layouts;
    std::unique_ptr<Fonts> fonts;
    std::unique_ptr<GlyphAtlas> glyphs;
    std::unique_ptr<Pointers> pointers;
    std::unique_ptr<Widget> root;
    std::string language = "en";
    std::int64_t framesDrawn = 0;
    std::vector<Handle<Widget>> animating;
    std::vector<std::unique_ptr<Widget>> doomed;
    std::vector<Owned> owned;
    std::vector<SightingSource> sightingSources;
};

/// Builds the layout of that name ("shell/menu" is content/layouts/shell/menu.json) as a child of `parent`.
Widget& Load(std::string_view layout, Widget& parent = Ui::Root());

} // namespace torvask::ui
