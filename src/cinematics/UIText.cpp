/*
 * Lays out and draws a caption: a rounded box around its text, with an optional tail that points
 * at the speaker. UpdateForCaptionState copies the state, measures the text and sets the box;
 * Shape derives the centre and the tail from these; BubbleOutline turns that into points sorted by
 * angle; and Draw fills them as triangle fans. The sorting matters because a fan joins each point
 * to the next in the list. Label and bubble both take their centre from Shape, which keeps them
 * together.
 */
#include "cinematics/UIText.h"

#include "engine/ui/Label.h"
#include "engine/ui/Painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace torvask {

namespace {

constexpr float halfTurn = std::numbers::pi_v<float>;
constexpr float tau = 2 * halfTurn;
// The bubble sits this many tail heights from the tail's tip.
constexpr float tailReach = 1.33f;
constexpr float inkWidth = 3;
constexpr float bubbleMargin = 8;
// Fainter than this, a fading bubble is not drawn.
constexpr float visibleAlpha = 0.05f;
constexpr Vec3 inkColor(0.04f, 0.03f, 0.1f);

float Wrap(float angle)
{
    // fmod keeps the sign of its input, so a negative angle needs a full turn added: -90 degrees
    // becomes 270.
    angle = std::fmod(angle, tau);
    return angle < 0 ? angle + tau : angle;
}

float AngleOf(Vec2 offset)
{
    return Wrap(std::atan2(offset.y, offset.x));
}

// The point on the segment from `near` to `far` whose angle lies `w` from `u`, by the angles' plain differences.
Vec2 BasePoint(const CaptionPoint& near, const CaptionPoint& far, float u, float w)
{
    const float dn = std::abs(near.angle - u);
    const float dm = std::abs(far.angle - u);
    // How far along the segment the distance `w` is reached. With `near` 2 degrees off, `far` 10
    // off and `w` at 5, t is 3 / 8 = 0.375. Equal distances would divide by zero, so `near` is
    // taken.
    const float t = dm == dn ? 0 : (w - dn) / (dm - dn);
    return near.point + (far.point - near.point) * std::clamp(t, 0.0f, 1.0f);
}

} // namespace

std::vector<CaptionPoint> BubbleOutline(const BubbleShape& shape)
{
    const float b = shape.box.x;
    const float c = shape.box.y;
    const Vec2 p = shape.pivot;
    float e = 0;
    float d = 0;
    // The longer side sets its own corner radius, and the other radius is held to half the shorter
    // side. A 200 by 80 box with its pivot at 0.5 and a rounding of 0.5 gets radii of 50 and 40,
    // so the corner centres lie at mid-height and the ends become half ellipses.
    if (b > c) {
        e = b * p.x * shape.cornerRounding;
        d = std::min(c * p.y, e);
    } else {
        d = c * p.y * shape.cornerRounding;
        e = std::min(b * p.x, d);
    }
    std::vector<CaptionPoint> points;
    // Four more than the segments: the loop's closing point, the tail's tip and the two points of
    // its base.
    points.reserve(static_cast<std::size_t>(shape.segments) + 4);
    const Vec2 corner(b * p.x - e, c * p.y - d);
    for (int i = 0; i <= shape.segments; ++i) {
        const float r = static_cast<float>(i) * tau / static_cast<float>(shape.segments);
        // The quarter picks the corner whose arc the point lies on: with 32 segments, points 0 to
        // 7 belong to the top right and 8 to 15 to the top left. The gaps between the arcs form
        // the straight sides. The remainder sends the last point back to the first corner, where
        // it closes the loop.
        const int quarter = static_cast<int>(std::floor(static_cast<float>(i) / (shape.segments * 0.25f))) % 4;
        const Vec2 sign(quarter == 0 || quarter == 3 ? 1 : -1, quarter <= 1 ? 1 : -1);
        const Vec2 point = shape.centre + corner * sign + Vec2(e * std::cos(r), d * std::sin(r));
        points.push_back({point, AngleOf(point - shape.centre), false});
    }
    if (shape.tail && !points.empty()) {
        const float u = AngleOf(shape.tip - shape.centre);
        points.push_back({shape.tip, u, true});
        std::ranges::stable_sort(points, {}, &CaptionPoint::angle);
        // Looked up after the sort, which has moved the tip in among the outline's points.
        const auto stem = std::ranges::find_if(points, &CaptionPoint::isStem) - points.begin();
        // Half the base's opening, in radians: a tail width of 40 gives 10 degrees to each side of
        // the tip. The floor keeps the base from closing up altogether.
        const float w = std::max(shape.tailWidth * 0.25f, 0.01f) * halfTurn / 180;
        const auto count = std::ssize(points);
        // The remainder of a negative number is negative in C++, hence the second wrap: with 35
        // points, -1 becomes 34.
        const auto at = [&](std::ptrdiff_t i) -> const CaptionPoint& { return points[((i % count) + count) % count]; };
        // Walks away from the stem on one side until the outline's angle has left the half-angle behind.
        const auto walk = [&](int direction, std::vector<std::ptrdiff_t>& passed) -> CaptionPoint {
            for (std::ptrdiff_t step = 1; step <= shape.segments; ++step) {
                const CaptionPoint& near = step == 1 ? at(stem) : at(stem + direction * (step - 1));
                const CaptionPoint& far = at(stem + direction * step);
                if (far.isStem)
                    break;
                if (std::abs(far.angle - u) >= w) {
                    const CaptionPoint& inner = step == 1 ? CaptionPoint{shape.tip, u, true} : near;
                    // Filed under the exact angle `w` away from the tip rather than one worked out
                    // from the point, so the final sort sets it on its own side of the tip.
                    return {BasePoint(inner, far, u, w), Wrap(u + direction * w), false};
                }
                // This point lies within the tail's base and is taken out below; left in, the
                // outline would dip back to the box between the base and the tip.
                passed.push_back(((stem + direction * step) % count + count) % count);
            }
            return at(stem + direction);
        };
        std::vector<std::ptrdiff_t> passed;
        const CaptionPoint before = walk(-1, passed);
        const CaptionPoint after = walk(1, passed);
        // Erased from the highest index down, so that a removal does not shift the indices still
        // to come.
        std::ranges::sort(passed, std::greater<>());
        for (const std::ptrdiff_t index : passed)
            points.erase(points.begin() + index);
        points.push_back(before);
        points.push_back(after);
    }
    // The base points were appended at the end, so the list has to be put back in order before a
    // fan can use it.
    std::ranges::stable_sort(points, {}, &CaptionPoint::angle);
    return points;
}

Vec2 BubbleCentreFromTip(Vec2 tip, float turnedRotationDegrees, float tailHeight)
{
    // The bubble lies from the tip in the direction of this angle: at 90 degrees and a tail height
    // of 60, its centre is 79.8 units straight above.
    const float a = turnedRotationDegrees * halfTurn / 180;
    return tip + Vec2(std::cos(a), std::sin(a)) * tailHeight * tailReach;
}

bool LineLineIntersection(Vec3& intersection, Vec3 linePoint1, Vec3 lineVec1, Vec3 linePoint2, Vec3 lineVec2)
{
    const Vec3 d = linePoint2 - linePoint1;
    const Vec3 n = glm::cross(lineVec1, lineVec2);
    const float squared = glm::dot(n, n);
    // The first test asks whether the lines share a plane, the second whether they are not
    // parallel. A line from the origin along (1, 0, 0) and one from (4, -2, 0) along (0, 1, 0)
    // give s = 4 and meet at (4, 0, 0). When a test fails, the result is set to zero.
    if (std::abs(glm::dot(d, n)) < 0.0001f && squared > 0.0001f) {
        const float s = glm::dot(glm::cross(d, lineVec2), n) / squared;
        intersection = linePoint1 + lineVec1 * s;
        return true;
    }
    intersection = Vec3(0);
    return false;
}

UIText::UIText()
{
    anchor = Vec2(0);
    pivot = Vec2(0);
    blocks = false;
    text = &Add<ui::Label>("Text");
    text->anchor = Vec2(0);
    text->pivot = Vec2(0.5f);
    text->style.wrap = true;
    text->style.markup = false; // a gamer tag is drawn as it was typed
    text->style.lineHeight = 1.15f;
}

void UIText::UpdateForCaptionState(const CaptionState& captionState, const Rect& frame, const Rect& screen, float scale,
                                   int fontSize)
{
    // A copy: turning the caller's own rotation would flip it on every call that did not blend it afresh.
    state = captionState;
    // Turns an angle counted clockwise from straight up into one counted from the right, as cosine
    // and sine take it: 0 becomes 90, which puts the bubble above the tip, and 90 becomes 0, which
    // puts it to the right.
    state.tailRotation = 90 - captionState.tailRotation;
    hasState = true;
    screenRect = screen;
    frameRect = frame;

    // A bubble with a tail is laid out within its panel's frame and moves with it; one without is
    // placed on the screen, so the widget sits at the origin.
    position = state.drawTail ? frame.position - screen.position : Vec2(0);
    SetSize(frame.size);

    // Cleared first, so a state without a skin does not keep the padding of the one before.
    std::fill(std::begin(padding), std::end(padding), 0.0f);
    if (state.skin) {
        const CaptionSkin& skin = *state.skin;
        const float sides[] = {skin.paddingLeft, skin.paddingRight, skin.paddingTop, skin.paddingBottom};
        for (int i = 0; i < 4; ++i)
            padding[i] = std::nearbyint(sides[i] * 2 * scale);
        text->style.size = static_cast<float>(fontSize / 2);
        text->style.bold = skin.bold;
        text->style.italic = skin.italic;
        text->style.caps = skin.caps;
        text->style.align = skin.alignment;
        text->color = ui::Paint(Color(Vec3(skin.textColor), skin.textColor.a * state.color.a));
    }
    const float textWidth = std::max(state.layout.size.x - (padding[0] + padding[1]), 1.0f);
    text->SetText(state.text);
    // A bubble faded out is gone, for the reader and for whoever asks what is on the screen.
    text->SetActive(state.color.a >= visibleAlpha);
    // The first size only sets where the text wraps; the second closes in on the lines as
    // measured. A layout 300 wide with 20 of padding on each side wraps at 260, and lines that
    // measure 180 then give a box of 220. The text has to be set before this, since Lines depends
    // on it.
    text->SetSize({textWidth, 1000});
    const float textHeight = text->Lines().height;
    const float linesWidth = std::min(text->Lines().width, textWidth);
    text->SetSize({linesWidth, textHeight});
    // The box takes the size of its text and padding, no wider than its layout.
    box = {linesWidth + padding[0] + padding[1], std::max(textHeight + padding[2] + padding[3], 1.0f)};

    const BubbleShape shape = Shape();
    // Uneven padding moves the text off the bubble's centre: 30 on the left and 10 on the right
    // shift it 10 to the right.
    text->position = shape.centre + Vec2((padding[0] - padding[1]) * 0.5f, (padding[3] - padding[2]) * 0.5f);
}

BubbleShape UIText::Shape() const
{
    BubbleShape shape;
    shape.box = box;
    shape.cornerRounding = state.cornerRounding;
    shape.segments = segments;
    shape.tailWidth = state.tailWidth;
    const Vec2 size = Size();
    if (state.drawTail) {
        shape.tail = true;
        // The layout's position is a share of the frame, counted from the top: (0.25, 0.2) in a
        // 400 by 300 frame puts the tip at (100, 240).
        shape.tip = {state.layout.position.x * size.x, (1 - state.layout.position.y) * size.y};
        shape.centre = BubbleCentreFromTip(shape.tip, state.tailRotation, state.tailHeight);
        // Kept on the comic's screen, whatever the tail must stretch to reach the speaker.
        const Vec2 low = screenRect.position - frameRect.position + box * 0.5f + Vec2(bubbleMargin);
        const Vec2 high = screenRect.Max() - frameRect.position - box * 0.5f - Vec2(bubbleMargin);
        // A box too large for the screen would leave `low` above `high`. Raising `high` to `low`
        // keeps the clamp valid, and the bubble's left or bottom edge then stays 8 units inside
        // the screen.
        shape.centre = glm::clamp(shape.centre, low, glm::max(low, high));
        return shape;
    }
    const Rect& L = state.layout;
    shape.centre.x = L.position.x + box.x * 0.5f - screenRect.position.x;
    // The layout's top edge, counted up from the bottom. On a screen 800 high at the origin, a
    // layout at y 100 and 200 high gives 700; a box 60 high is then centred at 530 for Bottom, 600
    // for Center and 670 for Top.
    const float y0 = screenRect.size.y - L.position.y - screenRect.position.y;
    switch (state.vertAlign) {
    case CaptionVertAlign::Bottom: shape.centre.y = y0 - L.size.y + box.y * 0.5f; break;
    case CaptionVertAlign::Center: shape.centre.y = y0 - L.size.y * 0.5f; break;
    case CaptionVertAlign::Top: shape.centre.y = y0 - box.y * 0.5f; break;
    }
    return shape;
}

std::vector<CaptionPoint> UIText::Outline() const
{
    return hasState ? BubbleOutline(Shape()) : std::vector<CaptionPoint>{};
}

void UIText::Draw(ui::Painter& painter) const
{
    if (!hasState || state.color.a < visibleAlpha)
        return;
    const BubbleShape shape = Shape();
    const std::vector<CaptionPoint> outline = BubbleOutline(shape);
    // Each point moved out from the centre by `grow`: the ink line around the bubble.
    const auto fan = [&](Vec2 offset, float grow, Color fill) {
        const Color resolved = painter.Resolve(ui::Paint(fill));
        std::vector<CanvasVertex> corners;
        corners.reserve(outline.size() + 2);
        corners.push_back(painter.Vertex(shape.centre + offset, resolved));
        for (const CaptionPoint& point : outline) {
            const Vec2 out = point.point - shape.centre;
            const float length = glm::length(out);
            const Vec2 grown = length > 0 ? out * ((length + grow) / length) : out;
            corners.push_back(painter.Vertex(shape.centre + grown + offset, resolved));
        }
        // Repeats the first outline point, as corners[0] is the centre; without it the wedge
        // between the last point and the first would stay open.
        corners.push_back(corners[1]);
        painter.canvas.AddFan(painter.Brush(), corners);
    };
    // A positive shadow y falls downwards, hence the sign. The alpha is the caption's, so the
    // shadow fades along with the bubble.
    if (state.dropShadow != Vec2(0))
        fan({state.dropShadow.x, -state.dropShadow.y}, 0, Color(Vec3(state.dropShadowColor), state.color.a));
    // Drawn before the fill, which covers all of the ink but its outer 3 units.
    fan({}, inkWidth, Color(inkColor, state.color.a));
    fan({}, 0, state.color);
}

} // namespace torvask
