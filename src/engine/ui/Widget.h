// A rectangle of the interface and the tree below it; by itself an unseen panel. content/layouts/README.md has the
// keys.
//
// Inside a widget X is right and Y is up. Screen positions are those of touches: from the top left, Y down.
#pragma once

#include "engine/content/Content.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/Paint.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace torvask::ui {

class Button;
class Painter;
struct Key;

/// Where a widget's keys are in the layouts: a file of Layouts, and a ContentNode::Place in it.
struct LayoutPlace {
    std::uint32_t file = 0;
    std::uint32_t place = 0;
};

/// A share of the parent's length plus units, or else whatever the content needs.
struct Length {
    float share = 1;
    float units = 0;
    bool automatic = false;
};

/// Where a widget is on the screen, and what it inherits from those above it.
struct Place {
    Affine toScreen;
    Vec2 size;
    Rect clip;
    Color accent{1};
    float alpha = 1;
    /// How far the fades above it have come in.
    float reveal = 1;
    /// Above 0 lightens and below 0 darkens.
    float highlight = 0;
    bool disabled = false;
    /// Beneath the rest of the interface, faded as a whole by `beneathAlpha` (Canvas).
    bool beneath = false;
    float beneathAlpha = 1;

    /// The part of it that is not clipped away.
    Rect Bounds() const { return toScreen.Bounds(size).Intersect(clip); }
    bool IsUnseen() const;
};

class Widget : public Tracked {
public:
    std::string name;
    std::string tag;

    /// From the anchor to the pivot.
    Vec2 position;
    Vec2 anchor{0.5f};
    /// The anchor when empty.
    std::optional<Vec2> pivot;
    /// The point that scale and rotation leave in place.
    Vec2 origin{0.5f};
    Vec2 scale{1};
    /// Degrees, anticlockwise.
    float rotation = 0;
    /// Multiplies down the tree. At 0 nothing below takes input.
    float alpha = 1;
    /// Tints this widget alone.
    Paint color;
    /// The accent colour from here down.
    std::optional<Color> accent;
    bool clip = false;
    bool blocks = false;

    Vec2 Size() const { return {Extent(0), Extent(1)}; }
    void SetSize(Vec2 size) { lengths = {Length{0, size.x}, Length{0, size.y}}; }
    void SetWidth(float width) { lengths[0] = {0, width}; }
    /// Keeps the width as it is laid out: one that fills its parent goes on filling it.
    void SetHeight(float height) { lengths[1] = {0, height}; }

    bool IsActive() const { return active; }
    void SetActive(bool value) { active = value; }
    /// Active and neither transparent nor collapsed, and so is everything above it.
    bool IsVisible() const;

    // The reversible fade. It moves `alpha` from wherever it is, also while inactive, and never activates the widget.
    // What is fading out takes no more input.
    float fadeSeconds = 0.2f;
    TimeBase fadeTime = TimeBase::Real;
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    void Play(bool forward);
    /// Jumps to that end of the fade.
    void SetShown(bool shown);
    bool IsFading() const { return fadeTarget.has_value(); }

    // These end with the widget.
    Tween TweenAlpha(float to, float seconds) { return Tweens::Field(*this, alpha, to, seconds); }
    Tween TweenAlpha(float from, float to, float seconds);
    Tween TweenPosition(Vec2 to, float seconds) { return Tweens::Field(*this, position, to, seconds); }
    Tween TweenScale(Vec2 to, float seconds) { return Tweens::Field(*this, scale, to, seconds); }
    Tween TweenScale(float to, float seconds) { return TweenScale(Vec2(to), seconds); }
    Tween TweenRotation(float to, float seconds) { return Tweens::Field(*this, rotation, to, seconds); }
    Tween TweenColor(Color to, float seconds);

    Widget* Parent() const { return parent; }
    std::span<const std::unique_ptr<Widget>> Children() const { return children; }
    /// Siblings are drawn by rising order, and then in the order they came.
    template <class T = Widget>
    T& Add(std::string childName = {}, int childOrder = 0)
    {
        auto child = std::make_unique<T>();
        child->name = std::move(childName);
        child->order = childOrder;
        return static_cast<T&>(Attach(std::move(child)));
    }
    /// Also puts it on top of the siblings of the same order.
    void SetOrder(int value);
    /// A fresh, active copy of what the layout says of this widget, under the same parent or another.
    Widget& Clone(Widget* newParent = nullptr) const;
    /// Leaves the tree at once, and is freed at the end of the frame.
    void Destroy();
    /// Destroys the children that Clone made.
    void DestroyClones();
    /// For the widgets of a scene's component: they go when it does.
    void DestroyWith(const Tracked& owner);

    /// The descendant of that name, or null. "Card/Price" looks inside "Card".
    Widget* Find(std::string_view path) const;
    /// As Find; throws a ContentError with the file and the name when it is missing or of another type.
    template <class T = Widget>
    T& Get(std::string_view path) const
    {
        T* found = dynamic_cast<T*>(Find(path));
        if (!found)
            FailToFind(path);
        return *found;
    }
    /// Sets what the button of that name does.
    Button& OnClick(std::string_view path, std::function<void()> action) const;

    Place GetPlace() const;
    Rect ScreenRect() const;
    /// The `position` that puts the pivot on that point of the screen.
    Vec2 PositionAt(Vec2 screenPoint) const;

    /// What it says, without markup.
    virtual std::string PlainText() const { return {}; }

protected:
    /// False for a key that this type does not have.
    virtual bool ReadKey(const Key& key);
    /// Brings the children in line with the state, after keys were read.
    virtual void Refresh() {}
    virtual float Extent(int axis) const;
    /// What the children's sizes are shares of.
    virtual float Room(int axis) const { return Extent(axis); }
    virtual float ContentExtent(int axis) const;
    /// May change the widget's own place, and give its children cells.
    virtual void Arrange(Place&) const {}
    /// As Arrange, for what only changes the picture.
    virtual void Dress(Place& place) const;
    virtual void Draw(Painter&) const {}
    /// Called each frame after StartAnimating, until it returns false.
    virtual bool Animate();
    void StartAnimating();

    /// The size that the layout asks for.
    float DeclaredExtent(int axis) const;
    static void SetCell(const Widget& child, Rect area) { child.cell = area; }

    std::array<Length, 2> lengths;

private:
    friend class Layouts;
    friend class Pointers;
    friend class Ui;

    Widget& Attach(std::unique_ptr<Widget> child);
    std::unique_ptr<Widget> Detach();
    Place PlaceIn(const Place& outer) const;
    bool IsHidden() const { return !active || alpha <= 0; }
    bool IsFadingOut() const { return fadeTarget == 0.0f; }
    bool PassDown(const Key& key);
    [[noreturn]] void FailToFind(std::string_view path) const;

    Widget* parent = nullptr;
    std::vector<std::unique_ptr<Widget>> children;
    std::optional<LayoutPlace> source;
    /// The part of the parent that it is anchored in; all of it when empty.
    mutable std::optional<Rect> cell;
    std::optional<float> fadeTarget;
    Vec2 slide;
    /// The lowest alpha, and the seconds of one beat.
    Vec2 pulse;
    /// It and all in it are drawn beneath the rest of the interface, and its pulse fades them there as a whole.
    bool beneath = false;
    float spin = 0;
    float padding = 0;
    int order = 0;
    bool active = true;
    bool cloned = false;
    bool animating = false;
};

} // namespace torvask::ui
