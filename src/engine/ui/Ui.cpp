/*
 * Runs the widget tree through a frame: input at its beginning, then running animations, then the
 * clearing away of destroyed widgets. Drawing and the list of sightings each walk the tree from
 * the root, handing every parent's Place down to its children, so position, clip and alpha are
 * worked out afresh on each walk. Widgets that animate, await deletion or depend on an owner are
 * kept in lists here, which Widget's own methods fill.
 */
#include "engine/ui/Ui.h"

#include "engine/ui/Label.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextField.h"
#include "engine/ui/text/GlyphAtlas.h"

namespace torvask::ui {
namespace {

constexpr std::size_t usualAnimations = 128;

/// Every widget of that kind on and below `root`, hidden ones too.
template <class Kind, class Visit>
void ForEachIn(const Widget& root, const Visit& visit)
{
    if (const auto* widget = dynamic_cast<const Kind*>(&root))
        visit(*widget);
    for (const auto& child : root.Children())
        ForEachIn<Kind>(*child, visit);
}

} // namespace

// Members are built in the order the class declares them, and `fonts` is given
// `layouts->fontFiles`, so `layouts` must stay declared ahead of it.
Ui::Ui()
    : layouts(std::make_unique<Layouts>()), fonts(std::make_unique<Fonts>(layouts->fontFiles)),
      glyphs(std::make_unique<GlyphAtlas>()), pointers(std::make_unique<Pointers>()), root(std::make_unique<Widget>())
{
    animating.reserve(usualAnimations);
}

Ui::~Ui() = default;

Widget& Load(std::string_view layout, Widget& parent)
{
    Layouts& layouts = Ui::Get().GetLayouts();
    Widget& built = layouts.Build(layouts.Open(layout), parent);
    layouts.Forget();
    return built;
}

Place Ui::ScreenPlace()
{
    const Vec2 size = Input::ScreenSize();
    // Turns the Y axis over: on a screen 500 high, a widget point at Y 500 lands at screen Y 0,
    // and Y 0 lands at 500.
    return {Affine{{1, 0}, {0, -1}, {0, size.y}}, size, Rect{{}, size}, Get().layouts->defaultAccent};
}

Widget* Ui::WidgetAt(Vec2 screenPoint)
{
    return Pointers::Hit(Root(), ScreenPlace(), screenPoint);
}

Widget* Ui::Touched()
{
    for (const TouchPoint& touch : Input::Touches())
        if (!touch.synthetic)
            return WidgetAt(touch.position);
    return nullptr;
}

Widget* Ui::Hovered()
{
    return Input::Hover() ? WidgetAt(*Input::Hover()) : Touched();
}

bool Ui::Owns(int touchId)
{
    return Get().pointers->Owns(touchId);
}

bool Ui::IsTyping()
{
    return Get().pointers->focus != nullptr;
}

void Ui::BeginFrame()
{
    pointers->Update();
}

void Ui::Frame()
{
    // Writing Animate's answer back into the flag lets StartAnimating enter the widget again after
    // it is dropped here.
    std::erase_if(animating,
                  [](const Handle<Widget>& widget) { return !widget || !(widget->animating = widget->Animate()); });
}

void Ui::EndFrame()
{
    // Must come before `doomed` is emptied: Destroy moves the widget there, so one whose owner has
    // gone is freed in this same frame.
    std::erase_if(owned, [](const Owned& entry) {
        if (entry.widget && !entry.owner)
            entry.widget->Destroy();
        return !entry.widget || !entry.owner;
    });
    doomed.clear();
}

void Ui::Draw(Canvas& canvas)
{
    const Place screen = ScreenPlace();
    canvas.Reset(screen.size.x, screen.size.y);
    Get().glyphs->Trim();
    // What clones read since.
    Get().layouts->Forget();
    ++Get().framesDrawn;
    Painter painter(canvas, *Get().glyphs, Input::PixelsPerUnit());
    DrawTree(Root(), screen, painter);
}

void Ui::DrawTree(const Widget& widget, const Place& outer, Painter& painter)
{
    if (widget.IsHidden())
        return;
    Place place = widget.PlaceIn(outer);
    // Changes the copy that the children are then placed in, so a spin or a pulse carries the
    // whole subtree along.
    widget.Dress(place);
    if (place.IsUnseen() || place.clip.Empty())
        return;
    // A false answer skips this widget's own drawing alone; its children may lie outside it and
    // are still visited.
    if (painter.MoveTo(place))
        widget.Draw(painter);
    for (const auto& child : widget.children)
        DrawTree(*child, place, painter);
}

void Ui::MakeGlyphs(const Widget& root, std::string_view more)
{
    ForEachIn<Label>(root, [&](const Label& label) { label.MakeGlyphs(*Get().glyphs, Input::PixelsPerUnit(), more); });
}

void Ui::LetGoOfPictures(const Widget& root)
{
    ForEachIn<Sprite>(root, [](const Sprite& sprite) {
        if (sprite.GetTexture())
            Texture::LetGo(*sprite.GetTexture());
    });
}

void Ui::PrepareToDraw(const Widget& root)
{
    MakeGlyphs(root);
    // Comes after MakeGlyphs so that the characters just added are in the atlas when it is made
    // ready.
    Get().glyphs->PrepareToDraw();
    ForEachIn<Sprite>(root, [](const Sprite& sprite) { sprite.PrepareToDraw(); });
}

void Ui::AddSightings(const Tracked& owner, std::function<void(std::vector<Sighting>&)> list)
{
    std::erase_if(Get().sightingSources, [](const SightingSource& source) { return !source.owner; });
    Get().sightingSources.push_back({&owner, std::move(list)});
}

std::vector<Sighting> Ui::Sightings()
{
    std::vector<Sighting> list;
    // Sources whose owner has gone are removed only when another is added, so they have to be
    // passed over here.
    for (const SightingSource& source : Get().sightingSources)
        if (source.owner)
            source.list(list);
    // Must run before the widgets join the list: a widget's own centre can hit that widget, which
    // would then count as covered.
    for (Sighting& sighting : list)
        sighting.tappable = sighting.tappable && !WidgetAt(sighting.rect.Centre());
    ListTree(Root(), ScreenPlace(), list);
    return list;
}

void Ui::ListTree(const Widget& widget, const Place& outer, std::vector<Sighting>& list)
{
    if (widget.IsHidden())
        return;
    const Place place = widget.PlaceIn(outer);
    if (place.IsUnseen())
        return;
    // The rectangle is the part left after clipping, so the centre tested below is that of the
    // visible part: a button 100 wide with 60 clipped off is tested in the middle of the remaining
    // 40.
    Sighting sighting{widget.name, widget.PlainText(), place.Bounds()};
    if (!sighting.rect.Empty() && !(sighting.name.empty() && sighting.text.empty())) {
        const auto* control = dynamic_cast<const Control*>(&widget);
        sighting.tappable = control && control->enabled && WidgetAt(sighting.rect.Centre()) == &widget;
        list.push_back(std::move(sighting));
    }
    for (const auto& child : widget.children)
        ListTree(*child, place, list);
}

} // namespace torvask::ui
