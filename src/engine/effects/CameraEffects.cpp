/*
 * Shows effects over a camera's widget by moving numbers, the levels, and painting from them. A
 * public call gets the layer from Layer, which adds one to the view when there is none, and starts
 * a tween sequence that takes one level up and back. Draw then turns the levels above 0 into
 * wedges, bands and covers, while zoom goes to the view's own scale instead. View and layer are
 * held weakly, so without a live view a call does nothing.
 */
#include "engine/effects/CameraEffects.h"

#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Widget.h"

#include <cmath>
#include <numbers>

namespace torvask::effects {

namespace {

constexpr const char* layerName = "CameraEffects";
constexpr int layerOrder = 900;

// A cheap hash for the glitch's bands: the same frame always tears the same way, and no game draw is spent on it.
float Noise(std::uint32_t seed)
{
    seed ^= seed >> 16;
    seed *= 0x7feb352dU;
    seed ^= seed >> 15;
    seed *= 0x846ca68bU;
    seed ^= seed >> 16;
    // Only 24 bits are kept because a float holds those exactly; the result runs from 0 to 1, both
    // included.
    return static_cast<float>(seed & 0xffffff) / static_cast<float>(0xffffff);
}

// Holds the levels that the tweens write and paints them back to front, so the order in Draw
// matters: the fade comes last and covers everything else, the flash included.
class EffectLayer : public ui::Widget {
public:
    Levels levels;

protected:
    void Draw(ui::Painter& painter) const override
    {
        const Vec2 size = painter.Size();
        if (levels.radial > 0)
            DrawRays(painter, size, 48, 0.22f, Color(1, 1, 1, 0.22f * levels.radial), 0.9f);
        if (levels.speed > 0) {
            DrawRays(painter, size, 72, 0.34f, Color(1, 1, 1, 0.85f * levels.speed), 0.45f);
            DrawRays(painter, size, 40, 0.42f, Color(0.04f, 0.03f, 0.12f, 0.7f * levels.speed), 0.35f);
        }
        if (levels.glitch > 0)
            DrawGlitch(painter, size);
        if (levels.flash > 0)
            Cover(painter, size, Color(1, 1, 1, levels.flash), CanvasBlend::Add);
        if (levels.fade > 0)
            Cover(painter, size, Color(0.02f, 0.02f, 0.06f, levels.fade), CanvasBlend::Alpha);
    }

private:
    static void Cover(ui::Painter& painter, Vec2 size, Color color, CanvasBlend blend)
    {
        const Color resolved = painter.Resolve(ui::Paint(color));
        painter.canvas.AddQuad(painter.Brush(nullptr, blend), painter.Vertex({0, 0}, resolved),
                               painter.Vertex({size.x, 0}, resolved), painter.Vertex(size, resolved),
                               painter.Vertex({0, size.y}, resolved));
    }

    // Thin wedges from the edge of the view towards its centre, leaving a clear middle of `inner` of its diagonal.
    static void DrawRays(ui::Painter& painter, Vec2 size, int count, float inner, Color color, float width)
    {
        const Vec2 centre = size * 0.5f;
        // Half the diagonal, the distance from the centre to a corner. The outer points of the
        // wedges lie at 1.05 of it, beyond the corners, so their ends stay out of the picture.
        const float reach = glm::length(size) * 0.5f;
        // Dividing by 3 holds each pattern for three logic frames, so the rays change 20 times a
        // second.
        const auto frame = static_cast<std::uint32_t>(Time::FrameCount() / 3);
        const Color tip = painter.Resolve(ui::Paint(Color(color.r, color.g, color.b, 0)));
        const Color base = painter.Resolve(ui::Paint(color));
        for (int i = 0; i < count; ++i) {
            const auto seed = static_cast<std::uint32_t>(i) * 7919U + frame * 104729U;
            // Each wedge sits at a random place within its own slot of the circle: of 48, number
            // 12 with a noise of 0.5 lies at 12.5 / 48 of a turn, or 93.75 degrees.
            const float angle = (static_cast<float>(i) + Noise(seed)) * 2 * std::numbers::pi_v<float> / count;
            const float spread = width * (0.4f + Noise(seed + 1)) * std::numbers::pi_v<float> / count;
            const float start = reach * (inner + 0.18f * Noise(seed + 2));
            const Vec2 direction(std::cos(angle), std::sin(angle));
            const Vec2 left(std::cos(angle - spread), std::sin(angle - spread));
            const Vec2 right(std::cos(angle + spread), std::sin(angle + spread));
            const CanvasVertex corners[] = {painter.Vertex(centre + direction * start, tip),
                                            painter.Vertex(centre + left * reach * 1.05f, base),
                                            painter.Vertex(centre + right * reach * 1.05f, base)};
            painter.canvas.AddFan(painter.Brush(), corners);
        }
    }

    void DrawGlitch(ui::Painter& painter, Vec2 size) const
    {
        const auto frame = static_cast<std::uint32_t>(Time::FrameCount() / 2);
        const Color tints[] = {Color(1, 0.18f, 0.53f, 0.45f), Color(0.1f, 0.89f, 1, 0.45f), Color(1, 1, 1, 0.25f)};
        for (std::uint32_t band = 0; band < 9; ++band) {
            const std::uint32_t seed = band * 31U + frame * 977U;
            const float top = size.y * Noise(seed);
            const float height = size.y * (0.01f + 0.06f * Noise(seed + 1));
            // At full level a band shifts by at most 4 percent of the width to either side, 0.08
            // times a number from -0.5 to 0.5.
            const float shift = size.x * 0.08f * (Noise(seed + 2) - 0.5f) * levels.glitch;
            const float left = size.x * 0.6f * Noise(seed + 3) + shift;
            const float right = left + size.x * (0.2f + 0.6f * Noise(seed + 4));
            const Color tint = tints[band % 3];
            const Color resolved = painter.Resolve(ui::Paint(Color(tint.r, tint.g, tint.b, tint.a * levels.glitch)));
            painter.canvas.AddQuad(painter.Brush(nullptr, CanvasBlend::Add), painter.Vertex({left, top}, resolved),
                                   painter.Vertex({right, top}, resolved),
                                   painter.Vertex({right, top + height}, resolved),
                                   painter.Vertex({left, top + height}, resolved));
        }
    }
};

struct State {
    Handle<ui::Widget> view;
    Handle<EffectLayer> layer;
};

State& Self()
{
    static State state;
    return state;
}

EffectLayer* Layer()
{
    State& self = Self();
    if (!self.view)
        return nullptr;
    if (!self.layer) {
        auto& layer = self.view->Add<EffectLayer>(layerName, layerOrder);
        layer.blocks = false;
        self.layer = layer;
    }
    return self.layer.Get();
}

// Up quickly and down slowly: the look of all of them but the fade.
void Pulse(float Levels::*level, float peak, float rise, float fall)
{
    EffectLayer* layer = Layer();
    if (!layer)
        return;
    float& value = layer->levels.*level;
    Tweens::Sequence(*layer)
        .Append(Tweens::Field(*layer, value, peak, rise).SetEase(Ease::OutQuad))
        .Append(Tweens::Field(*layer, value, 0.0f, fall).SetEase(Ease::InQuad))
        .SetRealTime();
}

} // namespace

void SetCurrentCamera(ui::Widget* view)
{
    Self().view = view;
}

ui::Widget* CurrentCamera()
{
    return Self().view.Get();
}

void Flash()
{
    Pulse(&Levels::flash, 0.9f, 0.04f, 0.45f);
}

void FadeOutIn()
{
    // The cover is opaque only for a moment, 0.3 seconds in, when the level reaches 1; the
    // sequence has no pause there before the fall.
    Pulse(&Levels::fade, 1, 0.3f, 0.5f);
}

void RadialBlur()
{
    Pulse(&Levels::radial, 1, 0.08f, 0.6f);
}

void Glitch()
{
    Pulse(&Levels::glitch, 1, 0.05f, 0.4f);
}

void SpeedLines()
{
    Pulse(&Levels::speed, 1, 0.06f, 0.7f);
}

// Pulse cannot serve here, since it falls back to 0 while zoom rests at 1. Each update copies the
// level to the view, so that CurrentLevels and the widget's scale agree.
void Zoom()
{
    EffectLayer* layer = Layer();
    if (!layer)
        return;
    ui::Widget& view = *Self().view;
    Tweens::Sequence(*layer)
        .Append(Tweens::Field(*layer, layer->levels.zoom, 1.12f, 0.12f).OnUpdate([layer, &view] {
            view.scale = Vec2(layer->levels.zoom);
        }))
        .Append(Tweens::Field(*layer, layer->levels.zoom, 1.0f, 0.4f).SetEase(Ease::InOutQuad).OnUpdate([layer, &view] {
            view.scale = Vec2(layer->levels.zoom);
        }))
        .SetRealTime();
}

// Looks at the layer directly, because Layer could create one. With no layer the answer is the
// defaults: all 0 but a zoom of 1.
Levels CurrentLevels()
{
    const EffectLayer* layer = Self().layer.Get();
    return layer ? layer->levels : Levels{};
}

} // namespace torvask::effects
