/*
 * Works out where a widget sits and how it looks from its own fields and its parent's Place, and
 * keeps the tree it belongs to. Sizes are computed on demand: shares ask the parent, automatic
 * lengths ask a child. PlaceIn combines size, anchor, fade and transform, and Dress adds the
 * effects that matter to drawing alone. Attach and Detach carry out the moves within the tree,
 * with ownership passing through them. Fades and destruction are begun here but carried on by Ui,
 * once per frame.
 */
#include "engine/ui/Widget.h"

#include "engine/ui/Button.h"
#include "engine/ui/Key.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Ui.h"

#include <charconv>

namespace torvask::ui {
namespace {

constexpr float faintest = 0.002f;
constexpr float smallestArea = 1e-6f;

Length ReadLength(const ContentNode& node)
{
    if (node.IsNumber()) {
        const float units = node.As<float>();
        // Zero or less means the parent's whole length minus that much: -40 in a parent of 300
        // gives 260, and 0 fills it.
        return {units > 0 ? 0.0f : 1.0f, units};
    }
    const auto text = node.As<std::string>();
    if (text == "auto")
        return {0, 0, true};
    float percent = 0;
    // The parse must stop exactly at a final percent sign, so "50" in quotes and "50%x" both fail.
    // Reading on from the stop is possible because a std::string ends in a null.
    if (std::string_view(std::from_chars(text.data(), text.data() + text.size(), percent).ptr) != "%")
        node.Fail("expected a number, a percentage or \"auto\"");
    return {percent / 100, 0};
}

Widget* FirstLabel(const Widget& widget)
{
    for (const auto& child : widget.Children())
        if (Widget* found = dynamic_cast<Label*>(child.get()) ? child.get() : FirstLabel(*child))
            return found;
    return nullptr;
}

} // namespace

bool Place::IsUnseen() const
{
    return alpha < faintest || toScreen.AreaScale() < smallestArea;
}

bool Widget::IsVisible() const
{
    if (IsHidden() || scale.x * scale.y == 0)
        return false;
    // The climb has to end at the root, so a widget that has left the tree counts as not visible.
    return parent ? parent->IsVisible() : this == &Ui::Root();
}

void Widget::Play(bool forward)
{
    if (fadeSeconds <= 0)
        return SetShown(forward);
    fadeTarget = forward ? 1.0f : 0.0f;
    StartAnimating();
}

void Widget::SetShown(bool shown)
{
    // Without this a running fade would move alpha away again at the next frame.
    fadeTarget.reset();
    alpha = shown ? 1 : 0;
}

bool Widget::Animate()
{
    if (!fadeTarget)
        return false;
    const float delta = fadeTime == TimeBase::Real ? Time::RealDelta() : Time::Delta();
    // The step is a share of the full range, so a reversed fade takes only as long as it has come:
    // with 0.2 seconds, going back from 0.5 takes 0.1.
    alpha = MoveTowards(alpha, *fadeTarget, fadeSeconds > 0 ? delta / fadeSeconds : 1);
    if (alpha == fadeTarget)
        fadeTarget.reset();
    return IsFading();
}

void Widget::StartAnimating()
{
    // The flag keeps the widget from being listed twice, which would advance its fade twice a
    // frame.
    if (!std::exchange(animating, true))
        Ui::Get().animating.emplace_back(this);
}

Tween Widget::TweenAlpha(float from, float to, float seconds)
{
    return Tweens::Between(*this, from, to, seconds, [this](float value) { alpha = value; });
}

Tween Widget::TweenColor(Color to, float seconds)
{
    return Tweens::To(
        *this, [this] { return color.With(GetPlace().accent); }, [this](Color value) { color = value; }, to, seconds);
}

Widget& Widget::Attach(std::unique_ptr<Widget> child)
{
    child->parent = this;
    // Relies on the children being sorted by order, and goes in after its equals: a new 0 among 0,
    // 0, 5 lands third. The child's order must be set beforehand.
    const auto above = std::ranges::upper_bound(children, child->order, {}, [](const auto& it) { return it->order; });
    return **children.insert(above, std::move(child));
}

std::unique_ptr<Widget> Widget::Detach()
{
    auto& siblings = std::exchange(parent, nullptr)->children;
    const auto slot = std::ranges::find(siblings, this, &std::unique_ptr<Widget>::get);
    // Takes ownership out before the slot is erased; erasing first would delete this widget. Needs
    // a parent.
    auto self = std::move(*slot);
    siblings.erase(slot);
    return self;
}

void Widget::SetOrder(int value)
{
    order = value;
    // Detach clears `parent`, so the holder is remembered first.
    if (Widget* holder = parent)
        holder->Attach(Detach());
}

Widget& Widget::Clone(Widget* newParent) const
{
    Layouts& layouts = Ui::Get().GetLayouts();
    // Built from the layout, not from the present state, so later changes to this widget are not
    // copied. A widget that came from no layout makes value() throw.
    Widget& copy = layouts.Build(layouts.Find(source.value()), newParent ? *newParent : *parent);
    copy.active = copy.cloned = true;
    return copy;
}

void Widget::Destroy()
{
    // Detaching clears `parent`, so a second call does nothing, and neither does one on the root.
    if (parent)
        Ui::Get().doomed.push_back(Detach());
}

void Widget::DestroyClones()
{
    // Destroy erases from `children`, so going backwards keeps the indices still to come valid.
    for (std::size_t i = children.size(); i-- > 0;)
        if (children[i]->cloned)
            children[i]->Destroy();
}

void Widget::DestroyWith(const Tracked& owner)
{
    Ui::Get().owned.push_back({this, &owner});
}

Widget* Widget::Find(std::string_view path) const
{
    if (const std::size_t slash = path.find('/'); slash != std::string_view::npos) {
        // Settles on the first match for the outer name: if that "Card" has no "Price", a second
        // "Card" is not tried.
        const Widget* outer = Find(path.substr(0, slash));
        return outer ? outer->Find(path.substr(slash + 1)) : nullptr;
    }
    for (const auto& child : children)
        if (child->name == path)
            return child.get();
    // Direct children were compared first, so a near match wins over one deeper in an earlier
    // sibling.
    for (const auto& child : children)
        if (Widget* found = child->Find(path))
            return found;
    return nullptr;
}

void Widget::FailToFind(std::string_view path) const
{
    const std::string problem = Find(path)
                                    ? fmt::format("the widget \"{}\" is of another type than the game needs", path)
                                    : fmt::format("there is no widget \"{}\"", path);
    throw ContentError(fmt::format("{}: {}", source ? Ui::Get().GetLayouts().Find(*source).Where() : name, problem));
}

Button& Widget::OnClick(std::string_view path, std::function<void()> action) const
{
    Button& button = Get<Button>(path);
    button.onClick = std::move(action);
    return button;
}

float Widget::DeclaredExtent(int axis) const
{
    const Length& length = lengths[static_cast<std::size_t>(axis)];
    if (length.share == 0)
        return length.units;
    // Kept from going negative: 40 less than a parent of 30 gives 0, not -10.
    return std::max(length.units + length.share * (parent ? parent->Room(axis) : Input::ScreenSize()[axis]), 0.0f);
}

float Widget::Extent(int axis) const
{
    return lengths[static_cast<std::size_t>(axis)].automatic ? ContentExtent(axis) + 2 * padding : DeclaredExtent(axis);
}

// The first child with a share of 0 decides, not the largest. Asking one with a share would call
// back into this widget's Extent without end.
float Widget::ContentExtent(int axis) const
{
    // A child that takes its size from this widget cannot also give it one.
    for (const auto& child : children)
        if (child->lengths[static_cast<std::size_t>(axis)].share == 0)
            return child->Extent(axis);
    return 0;
}

Place Widget::PlaceIn(const Place& outer) const
{
    Place place = outer;
    place.size = Size();
    place.alpha *= std::min(alpha, 1.0f);
    // Fades above count too, so this widget's slide also follows a panel that is fading in around
    // it.
    place.reveal *= IsFading() ? alpha : 1;
    place.accent = accent.value_or(outer.accent);

    const Rect area = cell.value_or(Rect{{}, outer.size});
    // Squared so that the slide slows as it arrives: at a reveal of 0.5 a quarter of it is left.
    const float away = (1 - place.reveal) * (1 - place.reveal);
    Affine local = Affine::About(origin * place.size, scale, rotation);
    // Added to the offset that About needs for scale and rotation. With a parent 300 wide, a width
    // of 100, an anchor of 1 and a position of -10, the left edge is at 300 - 10 - 100 = 190,
    // leaving 10 on the right.
    local.origin += area.position + area.size * anchor + position + slide * away - pivot.value_or(anchor) * place.size;
    place.toScreen = outer.toScreen * local;
    // Needs the finished transform, and Bounds still intersects with the inherited clip, so a clip
    // can only shrink down the tree.
    if (clip)
        place.clip = place.Bounds();
    Arrange(place);
    return place;
}

Place Widget::GetPlace() const
{
    return PlaceIn(parent ? parent->GetPlace() : Ui::ScreenPlace());
}

Rect Widget::ScreenRect() const
{
    const Place place = GetPlace();
    return place.toScreen.Bounds(place.size);
}

Vec2 Widget::PositionAt(Vec2 screenPoint) const
{
    const Place outer = parent ? parent->GetPlace() : Ui::ScreenPlace();
    // A collapsed parent has no usable inverse, so the position stays as it is.
    if (outer.toScreen.AreaScale() < smallestArea)
        return position;
    return outer.toScreen.Undo(screenPoint) - outer.size * anchor;
}

void Widget::Dress(Place& place) const
{
    const double now = Time::RealNow();
    if (spin != 0) {
        // The remainder is taken in double, before narrowing, so the turn stays smooth however
        // large the clock grows.
        const auto degrees = static_cast<float>(std::fmod(now * spin, 360));
        place.toScreen = place.toScreen * Affine::About(origin * place.size, Vec2(1), degrees);
    }
    // Starts at 1 and swings to the lowest alpha and back: with a pulse of 0.4 and 2 seconds it is
    // 0.7 at 0.5 s and 0.4 at 1 s.
    const float beat =
        pulse.y > 0 ? Lerp(pulse.x, 1.0f, static_cast<float>(0.5 + 0.5 * std::cos(now * 2 * pi / pulse.y))) : 1;
    if (beneath) {
        place.beneath = true;
        place.beneathAlpha = beat;
    } else {
        place.alpha *= beat;
    }
}

bool Widget::ReadKey(const Key& key)
{
    if (key.name == "size") {
        const auto [width, height] = TwoItems(key.node);
        lengths = {ReadLength(width), ReadLength(height)};
    } else if (key.name == "pivot") {
        key.IntoPoint("pivot", pivot.emplace());
    } else if (key.name == "accent") {
        accent = key.node.As<Paint>();
    } else if (key.name == "order") {
        SetOrder(key.node.As<int>());
    } else if (key.Into("blocks", blocks)) {
        // A tag read earlier is kept, and one read later replaces "Blocker".
        tag = blocks && tag.empty() ? "Blocker" : tag;
    } else {
        return key.Into("name", name) || key.Into("at", position) || key.IntoPoint("anchor", anchor) ||
               key.IntoPoint("origin", origin) || key.IntoPair("scale", scale) || key.Into("rotation", rotation) ||
               key.Into("alpha", alpha) || key.Into("color", color) || key.Into("active", active) ||
               key.Into("tag", tag) || key.Into("clip", clip) || key.Into("padding", padding) ||
               key.Into("fade", fadeSeconds) || key.Into("fadeTime", fadeTime, {"game", "real"}) ||
               key.Into("slide", slide) || key.Into("spin", spin) || key.Into("pulse", pulse) ||
               key.Into("beneath", beneath) || PassDown(key);
    }
    return true;
}

bool Widget::PassDown(const Key& key)
{
    Widget* inner = key.name == "text" ? FirstLabel(*this) : key.name == "icon" ? Find("Icon") : nullptr;
    if (!inner)
        return false;
    // A label or icon that the layout left inactive appears as soon as it is given content.
    inner->active = true;
    return inner->ReadKey(key);
}

} // namespace torvask::ui
