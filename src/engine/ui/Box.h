// A plate made of geometry, sharp at any size: slanted, cut or rounded, with a gradient, a border and a glow.
#pragma once

#include "engine/ui/Widget.h"

namespace torvask::ui {

class Box : public Widget {
public:
    enum class Gradient { Down, Right };

    void SetFill(const Paint& paint) { fillFrom = fillTo = paint; }

    Paint fillFrom{Color(0)};
    Paint fillTo{Color(0)};
    Gradient gradient = Gradient::Down;
    Stroke border;
    Stroke glow;
    /// How much of it is drawn, from the left.
    float fillAmount = 1;
    /// Drawn as this many blocks with gaps between them.
    int segments = 1;

protected:
    bool ReadKey(const Key& key) override;
    void Draw(Painter& painter) const override;

private:
    Polygon Outline(Vec2 size) const;
    void DrawShape(Painter& painter, const Polygon& shape) const;

    Vec2 slant;
    float radius = 0;
    float cut = 0;
};

} // namespace torvask::ui
