/*
 * Draws a picture as a polygon whose texture coordinates follow from each point's position. Draw
 * finds the area the picture covers, the part of the texture to show and the shape left by the
 * fill, then paints that shape or, with a band, pieces of a ring. Flash and shine go over it as
 * added light. A sprite with a slice takes a separate path of nine quads. PrepareToDraw sets up
 * the texture for the size at which it will show.
 */
#include "engine/ui/Sprite.h"

#include "engine/input/Input.h"
#include "engine/ui/Key.h"
#include "engine/ui/Painter.h"

#include <fmt/core.h>

namespace torvask::ui {
namespace {

// How far the shine moves sideways for each unit of height.
constexpr float shineLean = 0.5f;
// The reach of the shine to either side of its middle, as a share of the sprite's width.
constexpr float shineWidth = 0.14f;
/// Adding a picture to itself this often drives most of its colours to white.
constexpr int flashLayers = 3;

// "icons/gem" becomes "images/icons/gem.png", while "images/sky.jpg" stays as it is. A dot
// anywhere in the name counts as an extension.
std::string ImagePath(std::string_view image)
{
    const bool hasExtension = image.find('.') != std::string_view::npos;
    return fmt::format("{}{}{}", image.starts_with("images/") ? "" : "images/", image, hasExtension ? "" : ".png");
}

// Ring pieces have straight sides, so each spans a small angle; a full circle takes 20 of them.
constexpr float bandStepDegrees = 18;

// 0 degrees points up and 90 points right.
Vec2 Clockwise(float degrees)
{
    return {std::sin(degrees * degToRad), std::cos(degrees * degToRad)};
}

/// The piece of a ring between two angles that lie close together.
Polygon BandPiece(const Rect& area, Vec2 radii, float from, float to)
{
    // The straight outer side must stay outside the circle.
    const float outer = radii.y / std::cos(bandStepDegrees / 2 * degToRad);
    // Radii are shares of half the area: with a radius of 0.8, an area 200 wide puts the corner 80
    // from the centre.
    Polygon piece;
    for (const Vec2& corner :
         {Clockwise(from) * radii.x, Clockwise(from) * outer, Clockwise(to) * outer, Clockwise(to) * radii.x})
        piece.Add(area.Centre() + area.size * corner / 2.0f);
    return piece;
}

/// The wedge of a rectangle between two angles.
Polygon Wedge(const Rect& area, float start, float sweep)
{
    // Stretches the direction until its larger part reaches the edge of the rectangle; at 45
    // degrees that is exactly the corner.
    const auto edgeAt = [&area](float degrees) {
        const Vec2 direction = Clockwise(degrees);
        return area.Centre() + area.size * direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    // The sweep may be negative, so the angles are put in order first.
    const auto [from, to] = std::minmax({start, start + sweep});
    Polygon wedge;
    wedge.Add(area.Centre());
    wedge.Add(edgeAt(from));
    // The rectangle's corners lie at 45, 135, 225 and 315 degrees in these terms, and any between
    // the two angles must be added or the wedge would cut across them. From 60, ceil(15 / 90) * 90
    // + 45 gives 135 as the first.
    for (float corner = std::ceil((from - 45) / 90) * 90 + 45; corner < to; corner += 90)
        wedge.Add(edgeAt(corner));
    wedge.Add(edgeAt(to));
    return wedge;
}

} // namespace

void Sprite::SetImage(std::string_view image)
{
    texture = image.empty() ? nullptr : Texture::Load(ImagePath(image));
    if (!texture)
        return;
    texture->sampling.mipmaps = true;
    texture->sampling.blendMipmaps = false;
}

bool Sprite::ReadKey(const Key& key)
{
    if (key.name == "image" || key.name == "icon") {
        const std::string image = (key.name == "icon" ? "icons/" : "") + key.node.As<std::string>();
        // Checked before loading, so that the failure points at the key in the layout.
        if (!Content::Exists(ImagePath(image)))
            key.node.Fail("there is no file " + ImagePath(image));
        SetImage(image);
        return true;
    }
    if (key.name == "flip") {
        // The position in the list serves as bits: "x" is 1, "y" is 2 and "xy" is 3, which sets
        // both.
        const int axes = key.node.AsEnum<int>({"none", "x", "y", "xy"});
        flipX = axes & 1;
        flipY = axes & 2;
        return true;
    }
    return key.Into("fit", fit, {"contain", "cover", "stretch"}) || key.Into("amount", fillAmount) ||
           key.Into("fillMode", fillMode, {"right", "left", "up", "down", "radial"}) || key.Into("arc", arc) ||
           key.Into("band", band) || key.Into("tile", tile) || key.Into("scroll", scroll) ||
           key.IntoPair("slant", slant) || key.Into("slice", slice) || key.Into("additive", additive) ||
           Widget::ReadKey(key);
}

void Sprite::PrepareToDraw() const
{
    if (!texture)
        return;
    // A picture that repeats or scrolls reads beyond its edges, which only a texture of its own can do.
    const bool withinPicture = tile == Vec2(0) && scroll == Vec2(0) && uv.position.x >= 0 && uv.position.y >= 0 &&
                               uv.Max().x <= 1 && uv.Max().y <= 1;
    if (!withinPicture)
        texture->sampling.repeat = true;
    // As large as it shows at rest: a scale above one, or of nothing, is one that it pops through or grows from.
    Vec2 shown = Size() * Input::PixelsPerUnit();
    // Scales multiply up the tree: 100 units at 2 pixels each under a parent scaled to 0.5 count
    // as 100 pixels.
    for (const Widget* widget = this; widget; widget = widget->Parent())
        for (const int axis : {0, 1})
            if (widget->scale[axis] > 0 && widget->scale[axis] < 1)
                shown[axis] *= widget->scale[axis];
    // Half as large again, for a pop past its size.
    constexpr float popped = 1.5f;
    // Texture pixels for each pixel shown: a picture 600 wide shown at 200 gives 600 / 300 = 2.
    // The smaller axis decides below, so neither loses detail, and the result is used only if both
    // sizes are above 0.
    const Vec2 span = Vec2(texture->Width(), texture->Height()) * glm::abs(uv.size) / (shown * popped);
    if (shown.x > 0 && shown.y > 0)
        Texture::PrepareForInterface(texture, withinPicture, std::min(span.x, span.y));
}

// A picture of 100 by 50 in a space of 200 by 200 has factors 2 and 4. Contain gives 200 by 100
// starting at (0, 50); cover gives 400 by 200 starting at (-100, 0), which Draw trims.
Rect Sprite::PictureArea(Vec2 size) const
{
    if (fit == Fit::Stretch || tile != Vec2(0))
        return {{}, size};
    const Vec2 picture = Vec2(texture->Width(), texture->Height()) * glm::abs(uv.size);
    const Vec2 factors = size / picture;
    const Vec2 fitted = picture * (fit == Fit::Cover ? std::max(factors.x, factors.y) : std::min(factors.x, factors.y));
    return {(size - fitted) / 2.0f, fitted};
}

Rect Sprite::ShownUv(Vec2 size) const
{
    // The product is worked out in doubles, because a float would lose the fraction as the time
    // grows.
    const Vec2 scrolled(glm::fract(glm::dvec2(scroll) * Time::RealNow()));
    // With a tile of 100, a size of 300 shows the picture three times.
    return {uv.position + scrolled, tile == Vec2(0) ? uv.size : size / tile};
}

Polygon Sprite::FilledShape(const Rect& area) const
{
    if (fillMode == FillMode::Radial && (fillAmount < 1 || std::abs(arc.y) < 360))
        return Wedge(area, arc.x, arc.y * Clamp01(fillAmount));
    const Polygon slanted = Polygon::Slanted(area.size, slant);
    Polygon shape;
    for (std::size_t i = 0; i < slanted.Count(); ++i)
        shape.Add(area.position + slanted[i]);
    if (fillAmount >= 1)
        return shape;
    // In the order of the fill modes in ReadKey. Radial has no entry and needs none: below 1 it
    // has returned a wedge, and from 1 on the whole shape.
    constexpr Vec2 directions[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    const Vec2 growth = directions[static_cast<int>(fillMode)];
    // Keeps the side that the second argument points to. Filling right at 0.25 over a width of 200
    // cuts at 100 - 50 = 50 and keeps the left quarter.
    return shape.Cut(area.Centre() + growth * area.size * (fillAmount - 0.5f), -growth);
}

void Sprite::Draw(Painter& painter) const
{
    const Vec2 size = painter.Size();
    if (!texture || fillAmount <= 0 || size.x <= 0 || size.y <= 0)
        return;
    // The sliced path covers the whole widget and uses neither fit, fill, tile, flip nor band, and
    // no flash or shine.
    if (slice > 0)
        return DrawSliced(painter);

    const Rect area = PictureArea(size);
    const Rect shown = ShownUv(size);
    // The extra 0.001 forgives rounding, so that a picture shown exactly once does not turn on
    // repeating.
    if (!Rect{{}, Vec2(1.001f)}.Contains(shown.position) || !Rect{{}, Vec2(1.001f)}.Contains(shown.Max()))
        texture->sampling.repeat = true;
    const auto uvAt = [&](Vec2 point) {
        const Vec2 share = (point - area.position) / area.size;
        // Texture rows count from the top while a widget's height counts from the bottom, so the
        // unflipped case is the one that inverts y.
        return shown.position + shown.size * Vec2(flipX ? 1 - share.x : share.x, flipY ? share.y : 1 - share.y);
    };
    // The shape is trimmed to the widget, but `uvAt` still measures against the full area, so a
    // trimmed picture is not squeezed.
    const Polygon shape = FilledShape(area.Intersect({{}, size}));
    const Color tint = painter.Resolve(color);
    const CanvasBrush light = painter.Brush(texture.get(), CanvasBlend::Add);
    const auto fill = [&](const Polygon& part) {
        painter.Fill(part, additive ? light : painter.Brush(texture.get()),
                     [&](Vec2 point) { return painter.Vertex(point, tint, uvAt(point)); });
    };
    if (band == Vec2(0)) {
        fill(shape);
    } else {
        // An arc from 0 over 360 degrees filled to 0.25 runs from 0 to 90, in five pieces of 18
        // degrees.
        const auto [from, to] = std::minmax({arc.x, arc.x + arc.y * Clamp01(fillAmount)});
        for (float start = from; start < to; start += bandStepDegrees)
            fill(BandPiece(area, band, start, std::min(start + bandStepDegrees, to)));
    }

    const auto lighten = [&](const Polygon& part, auto strengthAt) {
        for (int layer = 0; layer < flashLayers; ++layer)
            painter.Fill(part, light, [&](Vec2 point) {
                // The tint's alpha is kept, so a faded sprite flashes more faintly.
                return painter.Vertex(point, Color(1, 1, 1, tint.a * strengthAt(point)), uvAt(point));
            });
    };
    if (flash > 0)
        lighten(shape, [this](Vec2) { return flash; });
    if (shine > 0) {
        const float width = size.x * shineWidth;
        // Leaves room for the width and the lean, so the shine is wholly outside at both ends. A
        // sprite of 200 by 100 has a width of 28 and a margin of 53, and the middle travels from
        // 253 to -53.
        const float margin = width + size.y * shineLean / 2;
        const Vec2 middle(Lerp(size.x + margin, -margin, shine), size.y / 2);
        // Each half fades from full strength at the middle line to 0 at its outer side. Strength
        // is set at the corners only, so a single piece would have no corner at the peak.
        for (const float side : {-1.0f, 1.0f}) {
            const Vec2 outward = Vec2(1, -shineLean) * side;
            lighten(shape.Cut(middle, outward).Cut(middle + Vec2(width * side, 0), -outward),
                    [&](Vec2 point) { return 1 - glm::dot(point - middle, outward) / width; });
        }
    }
}

void Sprite::DrawSliced(Painter& painter) const
{
    const Vec2 size = painter.Size();
    // Borders shrink to half the size in a small widget, so that opposite ones do not overlap.
    const Vec2 edge = glm::min(Vec2(slice), size / 2.0f);
    // One unit of `slice` is one pixel of the texture: 16 on a texture of 64 gives a share of
    // 0.25.
    const Vec2 share = slice / Vec2(texture->Width(), texture->Height());
    const Vec2 points[] = {{}, edge, size - edge, size};
    const Vec2 uvs[] = {{0, 1}, {share.x, 1 - share.y}, {1 - share.x, share.y}, {1, 0}};
    const Color tint = painter.Resolve(color);
    const auto corner = [&](int column, int row) {
        return Painter::Corner{{points[column].x, points[row].y}, {uvs[column].x, uvs[row].y}, tint};
    };
    // Each quad spans two neighbouring entries of the tables, so the corners keep their size while
    // the edges and the middle stretch.
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            painter.Quad(painter.Brush(texture.get()), corner(column, row), corner(column + 1, row + 1));
}

} // namespace torvask::ui
