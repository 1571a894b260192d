/*
 * Keeps the typed string and turns a frame's keys into edits of it. Typing, Return and SetValue
 * put their text in through Append, which applies the limit, and Refresh then carries the result
 * to the labels. Which field has the keyboard is held in the single `focus` of Pointers, so
 * focusing one field takes it from another.
 */
#include "engine/ui/TextField.h"

#include "engine/ui/Key.h"
#include "engine/ui/Label.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/Ui.h"

namespace torvask::ui {
namespace {

constexpr float caretWidth = 2;
constexpr double blinkSeconds = 1;
constexpr float focusHighlight = 0.15f;

bool StartsCharacter(char byte)
{
    return !ContinuesCharacter(byte);
}

void CollectFields(const Widget& widget, std::vector<TextField*>& fields)
{
    for (const std::unique_ptr<Widget>& child : widget.Children()) {
        // IsVisible checks the ancestors too, so a field in a hidden panel drops out although the
        // walk enters that panel.
        if (auto* field = dynamic_cast<TextField*>(child.get()); field && field->IsVisible())
            fields.push_back(field);
        CollectFields(*child, fields);
    }
}

/// The field that Tab (or Shift and Tab) moves on to: the next one shown on the same screen, round again at the end.
TextField* Neighbour(TextField& from, bool backwards)
{
    const Widget* screen = &from;
    while (screen->Parent() && screen->Parent() != &Ui::Root())
        screen = screen->Parent();
    std::vector<TextField*> fields;
    CollectFields(*screen, fields);
    const auto at = std::ranges::find(fields, &from);
    if (fields.size() < 2 || at == fields.end())
        return nullptr;
    const auto index = static_cast<std::size_t>(at - fields.begin());
    // Adding size - 1 steps back without taking the unsigned index below zero: with 3 fields, from
    // index 0 it gives (0 + 2) % 3 = 2.
    return fields[(index + (backwards ? fields.size() - 1 : 1)) % fields.size()];
}

} // namespace

void TextField::SetValue(std::string_view text)
{
    // The text may be a view of `value` itself, which clear() would empty before it is read.
    const std::string copy(text);
    value.clear();
    Append(copy);
    Refresh();
}

void TextField::Append(std::string_view text)
{
    auto count = std::ranges::count_if(value, StartsCharacter);
    for (const char byte : text) {
        if (std::iscntrl(static_cast<unsigned char>(byte)) && !(multiline && byte == '\n'))
            continue;
        // Counts characters, not bytes, and gives up at the first one over the limit, so that none
        // is added with part of its bytes missing.
        if (StartsCharacter(byte) && ++count > limit)
            return;
        value += byte;
    }
}

void TextField::Focus()
{
    Ui::Get().GetPointers().focus = this;
}

bool TextField::HasFocus() const
{
    return Ui::Get().GetPointers().focus.Get() == this;
}

void TextField::FingerUp(bool clicked)
{
    if (clicked)
        Focus();
}

bool TextField::Type()
{
    if (Input::KeyPressed("Tab"))
        if (TextField* next = Neighbour(*this, Input::KeyHeld("Left Shift") || Input::KeyHeld("Right Shift"))) {
            next->Focus();
            return false;
        }
    const std::string before = value;
    Append(Input::TypedText());
    // Searches back for the byte that starts the last character: in "aé", bytes 61 C3 A9, that is
    // C3 at index 1, and the erase leaves "a". Ending at rend() - 1 makes the first byte the
    // fallback, so the erase cannot start before the string.
    if (Input::KeyRepeated("Backspace") && !value.empty())
        value.erase(std::find_if(value.rbegin(), value.rend() - 1, StartsCharacter).base() - 1, value.end());
    const bool entered = Input::KeyPressed("Return");
    if (entered)
        Append("\n");
    // A character typed and erased within one frame reports no change. onChange runs ahead of
    // onSubmit, so a submit comes after the change it depends on.
    if (value != before) {
        Refresh();
        if (onChange)
            onChange(value);
    }
    if (entered && !multiline && onSubmit)
        onSubmit();
    return multiline || !entered;
}

bool TextField::ReadKey(const Key& key)
{
    return key.Into("limit", limit) || key.Into("multiline", multiline) || key.Into("secret", secret) ||
           Control::ReadKey(key);
}

std::string TextField::Shown() const
{
    if (!secret)
        return value;
    std::string dots;
    for (auto count = std::ranges::count_if(value, StartsCharacter); count > 0; --count)
        dots += "\u2022";
    return dots;
}

void TextField::Refresh()
{
    if (Widget* hint = Find("Hint"))
        hint->SetActive(value.empty());
    if (auto* label = dynamic_cast<Label*>(Find("Value"))) {
        label->SetText(Shown());
        label->style.markup = false;
        label->style.wrap = multiline;
    }
}

void TextField::Dress(Place& place) const
{
    Control::Dress(place);
    place.highlight += HasFocus() ? focusHighlight : 0;
}

void TextField::Draw(Painter& painter) const
{
    Control::Draw(painter);
    const auto* label = dynamic_cast<const Label*>(Find("Value"));
    if (!label || !HasFocus() || std::fmod(Time::RealNow(), blinkSeconds) > blinkSeconds * 0.6)
        return;
    // From here on coordinates are the label's own, with Y up: at a line size of 20 the caret
    // starts 4 units below endY and is 21 tall.
    painter.MoveTo(label->GetPlace());
    const TextLayout& lines = label->Lines();
    const Vec2 foot(lines.endX + 1, lines.endY - lines.size * 0.2f);
    const Color ink = painter.Resolve(painter.GetPlace().accent);
    painter.Quad(painter.Brush(), {foot, {}, ink}, {foot + Vec2(caretWidth, lines.size * 1.05f), {}, ink});
}

} // namespace torvask::ui
