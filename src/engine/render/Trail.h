// A ribbon that its object leaves behind: a streak of light, or a mark on the road.
#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"

namespace torvask {

/// An entry of content/trails/*.json, with these fields as keys.
struct TrailStyle {
    std::string name;
    MaterialPtr material;
    /// Pieces; the oldest gives way when there are this many.
    int capacity = 32;
    float lifetime = 1;
    /// Metres: the least length of a piece.
    float spacing = 0.5f;
    /// Ramps over a life; widths in metres.
    std::vector<float> widths{0.2f};
    std::vector<Color> colors{Color(1)};
    /// Lies level instead of facing the camera.
    bool flat = false;
    /// Metres from the camera within which it fades away.
    float nearFade = 0;
};

class ContentNode;
void Read(const ContentNode& node, TrailStyle& style);

class Trail : public Drawable {
public:
    /// Throws ContentError when there is no style of that name.
    explicit Trail(std::string_view styleName);

    void Clear();

    void Enabled() override;
    void LateFrame() override;
    void Submit(DrawList& list) const override;
    void PrepareToDraw(DrawPreparer& preparer) const override;

    /// What has been laid fades in its own time once this is off.
    bool emitting = false;
    /// Multiplies the colour of what is laid from now on.
    Color tint{1};

private:
    struct Point {
        glm::dvec3 position;
        Vec3 heading;
        Color tint;
        double laid = 0;
        /// False for the first point of a ribbon.
        bool joined = false;
    };

    Point& FromNewest(std::size_t back) { return points[(laidCount - 1 - back) % points.size()]; }
    void Lay(const Point& point);
    void Extend(glm::dvec3 position);

    const TrailStyle& style;
    std::vector<Point> points;
    std::size_t laidCount = 0;
    bool laying = false;
};

} // namespace torvask
