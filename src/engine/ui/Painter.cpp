/*
 * Converts shapes from a widget's space to canvas vertices. MoveTo sets the place that the other
 * methods read, so it has to come before any drawing of that widget.
 */
#include "engine/ui/Painter.h"

namespace torvask::ui {
namespace {

/// Glows reach beyond a widget's rectangle.
constexpr float overhang = 48;
// The weights add up to 1, so a disabled white comes out as exactly `disabledTint`.
constexpr Vec3 luminance{0.3f, 0.55f, 0.15f};
/// A disabled control is drawn in dim shades of this.
constexpr Vec3 disabledTint{0.56f, 0.56f, 0.68f};

// Adding 0.5 rounds to the nearest byte: 0.5 becomes 128, and values outside 0 to 1 are clamped
// first.
std::uint8_t ToByte(float value)
{
    return static_cast<std::uint8_t>(Clamp01(value) * 255 + 0.5f);
}

} // namespace

// The new place is taken even when the result is false. Bounds of 100 by 40 are tested as 196 by
// 136.
bool Painter::MoveTo(const Place& newPlace)
{
    place = newPlace;
    const Rect bounds = place.toScreen.Bounds(place.size);
    return !Rect{bounds.position - overhang, bounds.size + 2 * overhang}.Intersect(place.clip).Empty();
}

Vec2 Painter::Snap(Vec2 point) const
{
    return place.toScreen.Undo(glm::round(place.toScreen(point) * pixelsPerUnit) / pixelsPerUnit);
}

Color Painter::Resolve(const Paint& paint) const
{
    const Color color = paint.With(place.accent);
    Vec3 rgb(color);
    if (place.disabled)
        rgb = disabledTint * glm::dot(rgb, luminance);
    // The added 0.3 lets a highlight brighten black too: at 0.1, a component of 0 becomes 0.03 and
    // one of 0.5 becomes 0.58.
    rgb += (rgb + 0.3f) * place.highlight;
    return {rgb, color.a * place.alpha};
}

CanvasVertex Painter::Vertex(Vec2 point, Color resolved, Vec2 uv) const
{
    const Vec2 at = place.toScreen(point);
    return {at.x, at.y, uv.x, uv.y, ToByte(resolved.r), ToByte(resolved.g), ToByte(resolved.b), ToByte(resolved.a)};
}

CanvasBrush Painter::Brush(Texture* texture, CanvasBlend blend) const
{
    const Vec2 far = place.clip.Max();
    // This alpha is set on the canvas itself, not carried by the brush.
    if (place.beneath)
        canvas.beneathAlpha = place.beneathAlpha;
    return {texture, {place.clip.position.x, place.clip.position.y, far.x, far.y}, blend, place.beneath};
}

void Painter::Quad(const CanvasBrush& brush, const Corner& low, const Corner& high)
{
    // Both corners at the low height take the low colour, so the colour blends along the height
    // only.
    canvas.AddQuad(brush, Vertex(low.point, low.color, low.uv),
                   Vertex({high.point.x, low.point.y}, low.color, {high.uv.x, low.uv.y}),
                   Vertex(high.point, high.color, high.uv),
                   Vertex({low.point.x, high.point.y}, high.color, {low.uv.x, high.uv.y}));
}

} // namespace torvask::ui
