/*
 * Turns the values of layout keys into paints, strokes, pairs and points. ParsePaint does the
 * colour work for NamedPaint and for the Paint reader, which differ in how they report an unknown
 * colour. IntoPair and IntoPoint leave the field alone and return false for another key, so calls
 * can be chained with ||.
 */
#include "engine/ui/Key.h"

#include "engine/ui/Layouts.h"
#include "engine/ui/Ui.h"

#include <charconv>

namespace torvask::ui {
namespace {

/// Takes an ending such as "/40" off the text, as 0.4; 1 when there is none.
float TakePercentage(std::string_view& text, char mark)
{
    const std::size_t start = text.rfind(mark);
    const char* end = text.data() + text.size();
    float percent = 100;
    // The number must reach the end of the text, or the ending is not cut off.
    if (start != std::string_view::npos && std::from_chars(text.data() + start + 1, end, percent).ptr == end)
        text = text.substr(0, start);
    return percent / 100;
}

std::optional<Paint> ParsePaint(std::string_view text, const Layouts& layouts)
{
    // Opacity comes off first and so must be written last: "accent*50/40" has brightness 0.5 and
    // opacity 0.4.
    const float opacity = TakePercentage(text, '/');
    const float brightness = TakePercentage(text, '*');
    const bool ofAccent = text == "accent";
    // The accent is based on white, so its paint holds just the brightness and opacity beside the
    // ofAccent flag.
    const auto color = ofAccent ? Color(1) : text.starts_with('#') ? ParseColor(text) : layouts.FindColor(text);
    if (!color)
        return std::nullopt;
    Paint paint(*color * Color(Vec3(brightness), opacity));
    paint.ofAccent = ofAccent;
    return paint;
}

} // namespace

Paint NamedPaint(std::string_view text)
{
    if (const auto paint = ParsePaint(text, Ui::Get().GetLayouts()))
        return *paint;
    throw ContentError("layouts/theme.json: there is no colour " + std::string(text));
}

bool Key::IntoPair(std::string_view wanted, Vec2& field) const
{
    // A single 8 becomes (8, 8).
    if (name == wanted)
        field = node.IsNumber() ? Vec2(node.As<float>()) : node.As<Vec2>();
    return name == wanted;
}

bool Key::IntoPoint(std::string_view wanted, Vec2& field) const
{
    if (name != wanted || !node.IsString())
        return Into(wanted, field);
    const int cell = node.AsEnum<int>(
        {"bottom-left", "bottom", "bottom-right", "left", "center", "right", "top-left", "top", "top-right"});
    // The names run in rows from the bottom left: "top" is 7, so column 1 and row 2 give (0.5, 1).
    field = Vec2(cell % 3, cell / 3) * 0.5f;
    return true;
}

void Read(const ContentNode& node, Paint& paint)
{
    const auto parsed = ParsePaint(node.As<std::string>(), Ui::Get().GetLayouts());
    // Fail must not return, since parsed is dereferenced right after it.
    if (!parsed)
        node.Fail("there is no colour " + node.As<std::string>());
    paint = *parsed;
}

void Read(const ContentNode& node, Stroke& stroke)
{
    const auto [size, paint] = TwoItems(node);
    stroke = {size.As<float>(), paint.As<Paint>()};
}

std::pair<ContentNode, ContentNode> TwoItems(const ContentNode& node)
{
    const auto items = node.Items();
    if (items.size() != 2)
        node.Fail("expected a list of two");
    return {items[0], items[1]};
}

} // namespace torvask::ui
