/*
 * Turns finger events into presses and clicks, and shows them in the button's look. Fingers are
 * counted, so a press lasts from the first one down to the last one up, and a click then goes
 * through the virtual Click. Toggle overrides that to flip its state and switch off its group
 * before the ordinary click action runs.
 */
#include "engine/ui/Button.h"

#include "engine/ui/Key.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/Ui.h"

namespace torvask::ui {
namespace {

constexpr float springBackSeconds = 0.14f;
/// How far a pressed button's longer side draws in, in units.
constexpr float sink = 9;
constexpr float pressedHighlight = 0.3f;
constexpr float hoverHighlight = 0.13f;

// Searches depth first, trying a child's own text before its descendants, and passes over hidden
// branches.
std::string FirstText(const Widget& widget)
{
    for (const auto& child : widget.Children()) {
        if (!child->IsActive() || child->alpha <= 0)
            continue;
        std::string text = child->PlainText();
        if (text.empty())
            text = FirstText(*child);
        if (!text.empty())
            return text;
    }
    return {};
}

} // namespace

std::string Button::PlainText() const
{
    return FirstText(*this);
}

bool Button::ReadKey(const Key& key)
{
    return key.Into("silent", silent) || Control::ReadKey(key);
}

void Button::Dress(Place& place) const
{
    Control::Dress(place);
    place.disabled = place.disabled || !enabled;
    const auto sinceRelease = static_cast<float>(Time::RealNow() - releasedAt);
    // After release the depth falls from 1 to 0: at 0.07 s it is 0.5.
    const float depth = IsPressed() || lit ? 1 : 1 - Clamp01(sinceRelease / springBackSeconds);
    const bool hovered = enabled && Ui::Get().GetPointers().hovered.Get() == this;
    place.highlight += std::max(depth * pressedHighlight, hovered ? hoverHighlight : 0);
    // A button 300 units long shrinks by 9 / 300, or 3%. Below 90 units the share stays at 10%, so
    // small buttons do not collapse.
    const float shrink = depth * sink / std::max({place.size.x, place.size.y, 10 * sink});
    place.toScreen = place.toScreen * Affine::About(place.size / 2.0f, Vec2(1 - shrink), 0);
}

void Button::FingerDown(Vec2)
{
    if (++fingers == 1 && onPress)
        onPress(true);
}

void Button::FingerUp(bool clicked)
{
    // While other fingers remain, a lifted one neither releases nor clicks; the last one decides.
    if (--fingers > 0)
        return;
    releasedAt = Time::RealNow();
    if (onPress)
        onPress(false);
    if (!clicked)
        return;
    if (!silent && Ui::Get().onButtonClick)
        Ui::Get().onButtonClick();
    Click();
}

void Button::Click()
{
    // A copy, since the action may give the button another.
    if (const auto action = onClick)
        action();
}

void Toggle::SetOn(bool value)
{
    if (value)
        TurnOffGroup(false);
    // Nobody is notified here, neither this toggle nor the siblings it turns off.
    on = value;
    Refresh();
}

void Toggle::TurnOffGroup(bool notify)
{
    // The parent and its child count are read anew on each pass, as an onChange may alter them.
    for (std::size_t i = 0; !group.empty() && Parent() && i < Parent()->Children().size(); ++i) {
        auto* other = dynamic_cast<Toggle*>(Parent()->Children()[i].get());
        if (!other || other == this || other->group != group || !other->on)
            continue;
        other->SetOn(false);
        if (notify && other->onChange)
            other->onChange(false);
    }
}

void Toggle::Click()
{
    // A grouped toggle that is on stays on when clicked, so the group keeps its choice. The
    // onClick action below still runs.
    if (group.empty() || !on) {
        // The siblings hear that they are off before this one turns on.
        TurnOffGroup(true);
        SetOn(!on);
        if (onChange)
            onChange(on);
    }
    Button::Click();
}

bool Toggle::ReadKey(const Key& key)
{
    return key.Into("on", on) || key.Into("group", group) || Button::ReadKey(key);
}

void Toggle::Refresh()
{
    // Either look may be absent.
    if (Widget* look = Find("On"))
        look->SetActive(on);
    if (Widget* look = Find("Off"))
        look->SetActive(!on);
}

} // namespace torvask::ui
