// The canvas bubble of one comic caption: a rounded box with an optional pointed tail towards the speaker, a drop
// shadow, and the caption's text set inside it. The caption hands it its blended look every frame.
#pragma once

#include "cinematics/CaptionState.h"
#include "engine/ui/Widget.h"

#include <vector>

namespace torvask {

namespace ui {
class Label;
}

/// A point of the bubble's outline, in the bubble root's own space (y up).
struct CaptionPoint {
    Vec2 point;
    /// Radians in 0..2π, seen from the bubble's centre.
    float angle = 0;
    /// The tail's tip.
    bool isStem = false;
};

/// What the outline is made from.
struct BubbleShape {
    Vec2 centre;
    /// The box's size, and its pivot: the bubble's half-size is size × pivot.
    Vec2 box;
    Vec2 pivot{0.5f};
    float cornerRounding = 0.11f;
    int segments = 360;
    bool tail = false;
    Vec2 tip;
    /// Degrees of the tail's base, as a caption's `tailWidth` gives it.
    float tailWidth = 40;
};

/// Counter-clockwise from the right, in angle order; with the tail's stem and its two base points when it has one.
std::vector<CaptionPoint> BubbleOutline(const BubbleShape& shape);

/// Where a bubble with a tail sits: `tailHeight` × 1.33 from the tip, in the direction `tailRotation` (already turned)
/// gives.
Vec2 BubbleCentreFromTip(Vec2 tip, float turnedRotationDegrees, float tailHeight);

/// The point where two lines in space meet, when they do.
bool LineLineIntersection(Vec3& intersection, Vec3 linePoint1, Vec3 lineVec1, Vec3 linePoint2, Vec3 lineVec2);

class UIText : public ui::Widget {
public:
    UIText();

    int Segments() const { return segments; }
    void SetSegments(int value) { segments = std::max(value, 4); }

    /// Applies a blended look. `frame` is the caption's panel, in layout units from the bottom left of the comic.
    /// The look is copied: its tail rotation is turned for drawing on the copy, never on the caller's.
    void UpdateForCaptionState(const CaptionState& captionState, const Rect& frame, const Rect& screen, float scale,
                               int fontSize);

    const CaptionState& State() const { return state; }
    /// The outline as last drawn; for tests.
    std::vector<CaptionPoint> Outline() const;
    ui::Label& Text() const { return *text; }
    Vec2 BoxSize() const { return box; }

protected:
    void Draw(ui::Painter& painter) const override;

private:
    BubbleShape Shape() const;

    CaptionState state;
    bool hasState = false;
    ui::Label* text = nullptr;
    Rect screenRect;
    Rect frameRect;
    Vec2 box;
    float padding[4] = {};
    int segments = 360;
};

} // namespace torvask
