/*
 * Draws a plate as shaded polygons. Draw builds the outline for the current size, cuts it to the
 * filled part and into segments, and passes each piece to DrawShape, which paints glow, fill and
 * border in that order. Glow, border and soft edges are all bands between contours that follow a
 * Rim, the outline's points paired with the directions leading away from it.
 */
#include "engine/ui/Box.h"

#include "engine/ui/Key.h"
#include "engine/ui/Painter.h"

namespace torvask::ui {
namespace {

constexpr float segmentGap = 4;
// Seven points to a corner, 28 to a rounded plate; a Polygon must have room for them.
constexpr int cornerSteps = 6;
/// Keeps the mitre of a needle-sharp corner from shooting out.
constexpr float bluntestMitre = 0.35f;
/// Sides whose normals agree less than this make a corner that a glow goes round.
constexpr float sharpCorner = 0.85f;

/// The points of an outline, each with the direction that leads one unit away from it.
struct Rim {
    // A rounded corner takes three entries.
    static constexpr std::size_t capacity = 3 * Polygon::capacity;

    // Does not check for room: a caller may add at most three entries for each corner of a
    // polygon.
    void Add(Vec2 point, Vec2 direction)
    {
        points[count] = point;
        outward[count++] = direction;
    }
    // A negative distance leads inside the shape.
    Vec2 At(std::size_t index, float distance) const { return points[index] + outward[index] * distance; }

    std::array<Vec2, capacity> points;
    std::array<Vec2, capacity> outward;
    std::size_t count = 0;
};

// The mitre moves a corner so that both its sides shift by one unit. For a square corner with
// normals (1, 0) and (0, 1) the sum is (1, 1) and the divisor 1, so it moves one unit along each
// axis.
Rim RimOf(const Polygon& shape, bool roundCorners)
{
    Rim rim;
    for (std::size_t i = 0; i < shape.Count(); ++i) {
        // Adding Count() keeps the unsigned index from dropping below zero at the first corner.
        const Vec2 before = shape.Outward(i + shape.Count() - 1);
        const Vec2 after = shape.Outward(i);
        const float agreement = glm::dot(before, after);
        const Vec2 mitre = (before + after) / std::max(1 + agreement, bluntestMitre);
        // A square corner has an agreement of 0 and fans out in three directions from one point.
        // The 15 degree bends of a rounded plate agree to about 0.97 and keep a single mitre.
        // Opposite normals sum to zero, which cannot be normalized.
        if (roundCorners && agreement < sharpCorner && mitre != Vec2(0)) {
            for (const Vec2& direction : {before, glm::normalize(mitre), after})
                rim.Add(shape[i], direction);
        } else {
            rim.Add(shape[i], mitre);
        }
    }
    return rim;
}

/// A line that follows a rim at a distance, and the share of the colour's alpha that it has.
struct Contour {
    // Negative inside the shape.
    float distance;
    float opacity;
};

/// Shades the bands between neighbouring contours.
template <class ColorAt>
void DrawBands(Painter& painter, const Rim& rim, std::initializer_list<Contour> contours, ColorAt colorAt)
{
    const CanvasBrush brush = painter.Brush();
    const auto vertex = [&](std::size_t index, const Contour& contour) {
        // The colour is that of the rim's own point, not of the shifted one, so a gradient does
        // not run on past the edge.
        return painter.Vertex(rim.At(index, contour.distance),
                              colorAt(rim.points[index]) * Color(1, 1, 1, contour.opacity));
    };
    for (const Contour* inner = contours.begin(); inner + 1 != contours.end(); ++inner) {
        // Starting from the last point closes the ring with the first quad. The rim must not be
        // empty, or the index would wrap round.
        CanvasVertex lastInner = vertex(rim.count - 1, inner[0]);
        CanvasVertex lastOuter = vertex(rim.count - 1, inner[1]);
        for (std::size_t i = 0; i < rim.count; ++i) {
            const CanvasVertex nextInner = vertex(i, inner[0]);
            const CanvasVertex nextOuter = vertex(i, inner[1]);
            painter.canvas.AddQuad(brush, lastInner, lastOuter, nextOuter, nextInner);
            lastInner = nextInner;
            lastOuter = nextOuter;
        }
    }
}

Polygon Inset(const Rim& rim, float distance)
{
    Polygon inner;
    for (std::size_t i = 0; i < rim.count; ++i)
        inner.Add(rim.At(i, -distance));
    return inner;
}

// Expects a radius of at most half the shorter side; beyond that the corner centres would pass
// each other.
Polygon Rounded(Vec2 size, float radius)
{
    Polygon shape;
    const Vec2 corners[] = {{size.x - radius, radius}, size - radius, {radius, size.y - radius}, Vec2(radius)};
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= cornerSteps; ++step) {
            // The first corner, at the lower right, turns from -90 to 0 degrees and the next from
            // 0 to 90, so the points run round in one direction.
            const float angle = (static_cast<float>(corner - 1) + static_cast<float>(step) / cornerSteps) * pi / 2;
            shape.Add(corners[corner] + radius * Vec2(std::cos(angle), std::sin(angle)));
        }
    }
    return shape;
}

} // namespace

bool Box::ReadKey(const Key& key)
{
    // A fill is the one key that may hold one paint or two; a single paint goes to both ends of
    // the gradient.
    if (key.name != "fill")
        return key.IntoPair("slant", slant) || key.Into("border", border) || key.Into("glow", glow) ||
               key.Into("gradient", gradient, {"down", "right"}) || key.Into("radius", radius) ||
               key.Into("cut", cut) || key.Into("amount", fillAmount) || key.Into("segments", segments) ||
               Widget::ReadKey(key);
    const auto [from, to] = key.node.IsArray() ? TwoItems(key.node) : std::pair(key.node, key.node);
    Read(from, fillFrom);
    Read(to, fillTo);
    return true;
}

Polygon Box::Outline(Vec2 size) const
{
    // A radius takes precedence: slant and cut then have no effect on the outline.
    if (radius > 0)
        return Rounded(size, std::min({radius, size.x / 2, size.y / 2}));
    const Polygon shape = Polygon::Slanted(size, slant);
    // Takes off the top left and bottom right corners at 45 degrees, `cut` units along each side.
    return cut > 0 ? shape.Cut({cut, size.y}, {1, -1}).Cut({size.x - cut, 0}, {-1, 1}) : shape;
}

void Box::Draw(Painter& painter) const
{
    const Vec2 size = painter.Size();
    const bool blank = fillFrom.a <= 0 && fillTo.a <= 0 && border.size <= 0 && glow.size <= 0;
    if (blank || fillAmount <= 0 || size.x <= 0 || size.y <= 0)
        return;
    const Polygon outline = Outline(size);
    if (segments <= 1 && fillAmount >= 1)
        return DrawShape(painter, outline);

    // The cuts lean with the right side, and are measured half way up.
    const Vec2 rightward(1, -slant.y);
    // A plate of 200 by 40 with slants of 0.5 starts at 10 and has a length of 180.
    const float start = std::abs(slant.x) * size.y / 2;
    const float length = size.x - start - std::abs(slant.y) * size.y / 2;
    // The last block has no gap after it, hence the extra one in the sum. A length of 180 in 4
    // segments gives a pitch of 46: blocks of 42, and three gaps of 4 between them.
    const float pitch = (length + segmentGap) / static_cast<float>(std::max(segments, 1));
    // Cut before the division, so the last block reached may be partly filled. Those beyond it
    // come out with no area, and DrawShape skips them.
    const Polygon filled = outline.Cut({start + length * fillAmount, size.y / 2}, -rightward);
    if (segments <= 1)
        return DrawShape(painter, filled);
    for (int segment = 0; segment < segments; ++segment) {
        const Vec2 left(start + pitch * static_cast<float>(segment), size.y / 2);
        DrawShape(painter, filled.Cut(left, rightward).Cut(left + Vec2(pitch - segmentGap, 0), -rightward));
    }
}

void Box::DrawShape(Painter& painter, const Polygon& shape) const
{
    if (shape.Count() < 3)
        return;
    const Color tint = color.With(painter.GetPlace().accent);
    const auto plain = [&](const Paint& paint) {
        return [resolved = painter.Resolve(paint) * tint](Vec2) { return resolved; };
    };
    const Color from = painter.Resolve(fillFrom) * tint;
    const Color to = painter.Resolve(fillTo) * tint;
    // A gradient to the right spans the filled part, so a half-full bar still ends in its second
    // colour. Segments share one gradient rather than each starting anew.
    const Vec2 extent = painter.Size() * Vec2(Clamp01(fillAmount), 1);
    const auto fillAt = [&](Vec2 point) {
        return Lerp(from, to, gradient == Gradient::Down ? 1 - point.y / extent.y : point.x / extent.x);
    };

    if (glow.size > 0 && !painter.GetPlace().disabled)
        DrawBands(painter, RimOf(shape, true),
                  {{0, 1}, {glow.size * 0.25f, 0.5f}, {glow.size * 0.6f, 0.14f}, {glow.size, 0}}, plain(glow.paint));

    // Edges fade over one pixel. An upright rectangle needs none of that, and must leave no seam at the screen's edge.
    const Rim rim = RimOf(shape, false);
    // Half a pixel, but never more than half the shorter extent, so that the inset does not turn
    // the shape inside out.
    const float half = std::min(painter.Pixel(), std::min(extent.x, extent.y)) / 2;
    const bool upright = slant == Vec2(0) && radius <= 0 && cut <= 0 && painter.GetPlace().toScreen.right.y == 0;
    // With a pixel of 1 unit, a rectangle must be more than 4 units thick to get a hard edge;
    // thinner ones keep the fade.
    const bool hardEdge = upright && std::min(extent.x, extent.y) > 8 * half;
    if (from.a > 0 || to.a > 0) {
        // A soft fill stops half a pixel short, and the band drawn next fades across the true
        // edge. With a border that band is left out, since the border covers the edge and fades by
        // itself.
        painter.Fill(hardEdge ? shape : Inset(rim, half), painter.Brush(),
                     [&](Vec2 point) { return painter.Vertex(point, fillAt(point)); });
        if (!hardEdge && border.size <= 0)
            DrawBands(painter, rim, {{-half, 1}, {half, 0}}, fillAt);
    }
    if (border.size > 0) {
        // At least a pixel wide, which keeps the four contours in order. A border of 3 with a half
        // of 0.5 has them at -3.5, -2.5, -0.5 and 0.5, so it lies inside the outline.
        const float width = std::max(border.size, 2 * half);
        DrawBands(painter, rim, {{-width - half, 0}, {half - width, 1}, {-half, 1}, {half, 0}}, plain(border.paint));
    }
}

} // namespace torvask::ui
