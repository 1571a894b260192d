// Puts a widget's shapes, given in its own space, onto the canvas with its place, alpha and clip.
#pragma once

#include "engine/render/Canvas.h"
#include "engine/ui/Widget.h"

namespace torvask::ui {

class GlyphAtlas;

class Painter {
public:
    Painter(Canvas& target, GlyphAtlas& atlas, float density) : canvas(target), glyphs(atlas), pixelsPerUnit(density) {}

    /// Turns to the widget at that place. False when it is so far out of view that it need not be drawn.
    bool MoveTo(const Place& newPlace);
    const Place& GetPlace() const { return place; }
    Vec2 Size() const { return place.size; }
    /// The length of a pixel of the window in the widget's space.
    float Pixel() const { return 1 / (pixelsPerUnit * std::sqrt(place.toScreen.AreaScale())); }
    /// The nearest point that lies on a corner of the window's pixels.
    Vec2 Snap(Vec2 point) const;

    /// With the accent, the alpha and the pressed or disabled look applied.
    Color Resolve(const Paint& paint) const;
    CanvasVertex Vertex(Vec2 point, Color resolved, Vec2 uv = {}) const;
    CanvasBrush Brush(Texture* texture = nullptr, CanvasBlend blend = CanvasBlend::Alpha) const;

    /// Fills a polygon; `vertexAt` makes the vertex of each of its corners.
    template <class VertexAt>
    void Fill(const Polygon& shape, const CanvasBrush& brush, VertexAt vertexAt)
    {
        if (shape.Count() < 3)
            return;
        std::array<CanvasVertex, Polygon::capacity> corners;
        for (std::size_t i = 0; i < shape.Count(); ++i)
            corners[i] = vertexAt(shape[i]);
        canvas.AddFan(brush, std::span(corners).first(shape.Count()));
    }

    /// An upright rectangle between two corners, each with its texture coordinates and the colour of its height.
    struct Corner {
        Vec2 point;
        Vec2 uv;
        Color color;
    };
    void Quad(const CanvasBrush& brush, const Corner& low, const Corner& high);

    Canvas& canvas;
    GlyphAtlas& glyphs;
    const float pixelsPerUnit;

private:
    Place place;
};

} // namespace torvask::ui
