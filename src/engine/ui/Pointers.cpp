/*
 * Ties each finger to the widget it came down on, as a grip that lasts until the touch is gone.
 * Update first drops stale grips, then moves the remaining ones, then starts new ones, and lastly
 * serves the mouse wheel and the focused text field. A grip may pass from a control to the scroll
 * view around it, but not back.
 */
#include "engine/ui/Pointers.h"

#include "engine/ui/ScrollView.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Ui.h"

namespace torvask::ui {
namespace {

constexpr std::size_t mostFingers = 10;
/// A finger that travels this far along a scroll view is scrolling, not pressing.
constexpr float dragThreshold = 14;

ScrollView* ScrollViewAround(Widget* widget)
{
    for (; widget; widget = widget->Parent())
        if (auto* scroll = dynamic_cast<ScrollView*>(widget))
            return scroll;
    return nullptr;
}

} // namespace

Pointers::Pointers()
{
    // Room for the usual number of fingers, not a limit; the vector grows beyond it.
    grips.reserve(mostFingers);
}

Widget* Pointers::Hit(Widget& widget, const Place& outer, Vec2 point)
{
    if (widget.IsHidden() || widget.IsFadingOut())
        return nullptr;
    const Place place = widget.PlaceIn(outer);
    if (place.IsUnseen() || !place.clip.Contains(point))
        return nullptr;
    // Later children are tried first, and children before their parent, so the topmost widget
    // wins. A child may be hit outside its parent's rectangle, as long as the point is within the
    // clip.
    for (std::size_t i = widget.children.size(); i-- > 0;)
        if (Widget* hit = Hit(*widget.children[i], place, point))
            return hit;
    const auto* control = dynamic_cast<const Control*>(&widget);
    if (!widget.blocks && !(control && control->TakesTouches()))
        return nullptr;
    // `reach` widens the touch area on all sides: a control of 40 by 40 with a reach of 10 answers
    // over 60 by 60.
    const float reach = control ? control->reach : 0;
    return Rect{Vec2(-reach), place.size + 2 * reach}.Contains(place.toScreen.Undo(point)) ? &widget : nullptr;
}

bool Pointers::Owns(int touchId) const
{
    return std::ranges::find(grips, touchId, &Grip::touchId) != grips.end();
}

void Pointers::Update()
{
    // A touch that has just begun under a known id is a new finger, so the old grip goes. This
    // also ensures that FindTouch below finds a touch for each grip left.
    std::erase_if(grips, [](const Grip& grip) {
        const TouchPoint* touch = Input::FindTouch(grip.touchId);
        return !touch || touch->phase == TouchPhase::Began;
    });
    for (Grip& grip : grips)
        Follow(grip, *Input::FindTouch(grip.touchId));
    for (const TouchPoint& touch : Input::Touches())
        if (touch.phase == TouchPhase::Began && !touch.synthetic)
            Begin(touch);

    hovered = Input::Hover() ? Ui::WidgetAt(*Input::Hover()) : nullptr;
    if (ScrollView* scroll = Input::Wheel() != 0 ? ScrollViewAround(hovered) : nullptr)
        scroll->Wheel(Input::Wheel());

    // Type may move the focus, so it is cleared only if it is still on the same field.
    TextField* field = focus;
    if (field && !(field->IsVisible() && field->Type()) && focus == field)
        focus = nullptr;
}

void Pointers::Begin(const TouchPoint& touch)
{
    Widget* hit = Ui::WidgetAt(touch.position);
    if (hit != focus.Get())
        focus = nullptr;
    if (!hit)
        return;
    auto* control = dynamic_cast<Control*>(hit);
    if (control && !control->enabled)
        control = nullptr;
    // A disabled control still gets a grip, without a control, so that Owns reports the finger. An
    // enabled control that keeps its drag gets no scroll view to lose the finger to.
    grips.push_back({touch.id, control, control && control->KeepsDrag() ? nullptr : ScrollViewAround(hit)});
    if (control)
        control->FingerDown(touch.position);
}

void Pointers::Follow(Grip& grip, const TouchPoint& touch)
{
    ScrollView* scroll = grip.scroll;
    if (scroll && std::abs((touch.position - touch.startPosition)[scroll->Along()]) > dragThreshold &&
        scroll->Range() > 0) {
        LetGo(grip, false);
        // The scroll view becomes the control, with no further view to take over. Starting it at
        // the finger's first position makes the FingerMoved below catch up on the whole distance
        // travelled.
        grip = {grip.touchId, scroll, nullptr};
        scroll->FingerDown(touch.startPosition);
    }
    Control* control = grip.control;
    if (!control)
        return;
    if (!control->enabled || !control->IsVisible())
        return LetGo(grip, false);
    control->FingerMoved(touch.position);
    // It is a click only if the finger lifts while the control is still the topmost widget under
    // it.
    if (touch.phase == TouchPhase::Ended)
        LetGo(grip, Ui::WidgetAt(touch.position) == control);
}

void Pointers::LetGo(Grip& grip, bool clicked)
{
    // The grip is emptied before the call, so a control hears of the release once.
    if (Control* control = std::exchange(grip.control, nullptr))
        control->FingerUp(clicked);
}

} // namespace torvask::ui
