/*
 * Lays points behind a moving object and draws the joined ones as a ribbon of quads. LateFrame()
 * starts a ribbon or has Extend() move its tip, and Submit() reads the ring of points, with width
 * and colour following each point's age. `laying` may be true only once a point has been laid,
 * since Extend() builds on the newest.
 */
#include "engine/render/Trail.h"

#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/render/Library.h"
#include "engine/render/Ramp.h"

namespace torvask {
namespace {

const Library<TrailStyle> styles("trails");

// Metres in one frame. An object that goes farther has jumped, and its ribbon breaks.
constexpr double longestMove = 10;

} // namespace

void Read(const ContentNode& node, TrailStyle& style)
{
    style.material = Material::Named(node.Get<std::string>("material"));
    node.Optional("capacity", style.capacity);
    node.Optional("lifetime", style.lifetime);
    node.Optional("spacing", style.spacing);
    node.Optional("widths", style.widths);
    node.Optional("colors", style.colors);
    node.Optional("flat", style.flat);
    node.Optional("nearFade", style.nearFade);
    if (style.capacity < 1 || style.lifetime <= 0 || style.widths.empty() || style.colors.empty())
        node.Fail("needs a capacity, a lifetime, a width and a colour");
}

// A ribbon of n pieces has n + 1 points: capacity 32 takes 33.
Trail::Trail(std::string_view styleName)
    : style(*styles.Find(styleName)), points(static_cast<std::size_t>(style.capacity) + 1)
{
}

void Trail::Clear()
{
    laidCount = 0;
    laying = false;
}

void Trail::Enabled()
{
    Drawable::Enabled();
    // Where the object was before it was disabled is not joined to where it is now.
    laying = false;
}

void Trail::LateFrame()
{
    if (!emitting) {
        laying = false;
        return;
    }
    const glm::dvec3 position = GetObject().Drawn().position;
    if (laying && glm::distance(position, FromNewest(0).position) < longestMove)
        return Extend(position);
    // The first point is clear, so that a ribbon does not start with a hard edge.
    Lay({position, {}, Color(Vec3(tint), 0), Time::Now(), false});
    laying = true;
}

void Trail::Lay(const Point& point)
{
    points[laidCount++ % points.size()] = point;
}

// The newest point rides on the object until its piece is long enough to be left behind.
void Trail::Extend(glm::dvec3 position)
{
    const Point tip = FromNewest(0);
    if (position == tip.position)
        return;
    // Laying the tip again leaves the first copy behind as a fixed point, and the second is
    // overwritten below. With spacing 0.5, a last piece of 0.3 m only has its tip moved.
    if (!tip.joined || glm::distance(tip.position, FromNewest(1).position) >= style.spacing)
        Lay(tip);
    Point& before = FromNewest(1);
    FromNewest(0) = {position, Normalized(Vec3(position - before.position)), tint, Time::Now(), true};
    // The first point had no direction when it was laid, so it takes that of its first piece.
    if (!before.joined)
        before.heading = FromNewest(0).heading;
}

void Trail::Submit(DrawList& list) const
{
    const View& view = list.GetView();
    const auto lifeOf = [this](const Point& point) {
        return static_cast<float>(Time::Now() - point.laid) / style.lifetime;
    };
    const auto edge = [&](const Point& point, float u, float v) {
        const Vec3 centre = view.Relative(point.position);
        // At right angles to the heading and the line of sight, so that the ribbon turns its face
        // to the camera.
        const Vec3 side = Normalized(glm::cross(style.flat ? Axis::up : centre, point.heading));
        Color color = SampleRamp(style.colors, lifeOf(point)) * point.tint;
        color.a *= NearFade(view.Depth(centre), style.nearFade);
        const float width = SampleRamp(style.widths, lifeOf(point));
        return MeshVertex{centre + side * (width * (u - 0.5f)), Axis::up, {u, v}, Pack(color)};
    };

    // Starts at the second-oldest point still kept: with 40 laid and 33 slots, `i` runs from 8 to
    // 39, which makes 32 pieces.
    for (std::size_t i = laidCount - std::min(laidCount, points.size()) + 1; i < laidCount; ++i) {
        const Point& from = points[(i - 1) % points.size()];
        const Point& to = points[i % points.size()];
        if (to.joined && lifeOf(to) < 1)
            list.AddQuad(*style.material, {edge(from, 0, 0), edge(from, 1, 0), edge(to, 1, 1), edge(to, 0, 1)});
    }
}

void Trail::PrepareToDraw(DrawPreparer& preparer) const
{
    preparer.Prepare(*style.material);
}

} // namespace torvask
