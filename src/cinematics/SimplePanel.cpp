/*
 * Turns a panel's grid cell into a frame on the screen each frame, blends its camera between two
 * steps of the comic, and lays out the artwork layers in the panel's widget to match. The order
 * inside Frame matters: the frame rectangle decides visibility, the tilt drift is added by the
 * camera, and Dress comes last because it reads all of these. The free functions hold the
 * arithmetic and touch no panel state. Layer motions run beside this as tweens, which write values
 * that Dress picks up on its next pass.
 */
#include "cinematics/SimplePanel.h"

#include "engine/comic/Comic.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace torvask {

namespace {

constexpr float referenceFieldOfView = 60;

float Tan(float degrees)
{
    // Takes a full field of view: dividing by 360 rather than 180 halves the angle on its way to
    // radians, so 60 degrees gives the tangent of 30, about 0.577.
    return std::tan(degrees * std::numbers::pi_v<float> / 360);
}

Vec3 AxisValue(PassiveMotionOutputProperty axis, float value)
{
    Vec3 result(0);
    result[static_cast<int>(axis)] = value;
    return result;
}

} // namespace

float PassiveMotionState::GetOutput(float i) const
{
    const float span = inputMaximumVal - inputMinimumVal;
    // An input range without width yields the minimum output instead of dividing by zero. With the
    // default bounds an input of 0.5 gives t = 0.75 and an output of 0.5; input beyond the bounds
    // is held at the nearer end.
    const float t = span == 0 ? 0 : Clamp01((i - inputMinimumVal) / span);
    return outputMinimumVal + (outputMaximumVal - outputMinimumVal) * t;
}

Rect PanelFrameRect(const Rect& screen, Vec2 gridSize, const Rect& cell, const Border& margins, float scale,
                    bool includeMargins)
{
    const float cw = screen.size.x / gridSize.x;
    const float ch = screen.size.y / gridSize.y;
    float width = cw * cell.size.x;
    float height = ch * cell.size.y;
    const float left = cw * cell.position.x;
    const float right = left + width;
    // Cells count down from the top while the screen's y counts up, so y is flipped here. On a
    // 1200 by 800 screen with a 3 by 2 grid, a one-cell panel at (1, 0) spans x 400 to 800 and y
    // 400 to 800.
    const float top = screen.size.y - ch * cell.position.y;
    const float bottom = top - height;
    // Margins count double: 10 at scale 1 takes 20 units off each side, which leaves that 400 by
    // 400 cell a frame of 360 by 360.
    const float factor = includeMargins ? 2 * scale : 0;
    const Border m(margins.top * factor, margins.right * factor, margins.bottom * factor, margins.left * factor);
    // However large the margins, the frame keeps at least one unit each way, and the inset below
    // is capped by that size, so it cannot carry the frame far from its cell.
    height = std::max(top - m.top - (bottom + m.bottom), 1.0f);
    width = std::max(right - m.right - (m.left + left), 1.0f);
    return {
        {left + std::min(m.left, width) + screen.position.x, screen.position.y + bottom + std::min(m.bottom, height)},
        {width, height}};
}

float PanelFieldOfView(float fieldOfView, float screenHeight, float referenceHeight, float scale, float frameHeight)
{
    if (referenceHeight <= 0 || scale <= 0 || screenHeight <= 0)
        return std::min(fieldOfView, 180.0f);
    // The screen height cancels out over these two lines, leaving fieldOfView * frameHeight /
    // (referenceHeight * 2 * scale). With both heights at 1080 and a scale of 0.5, 60 degrees
    // stays 60.
    const float f0 = fieldOfView * (screenHeight / referenceHeight) / (2 * scale);
    return std::min(f0 * (frameHeight / screenHeight), 180.0f);
}

bool PanelIsVisible(const Rect& frame, const Rect& screen)
{
    // The frame's far corner measured from the screen's near one; the comparisons then ask for one
    // unit of overlap from either side.
    const Vec2 inside = frame.position - screen.position + frame.size;
    return frame.size.x >= 1 && frame.size.y >= 1 && inside.x >= 1 && inside.y >= 1 &&
           frame.position.x <= screen.Max().x - 1 && frame.position.y <= screen.Max().y - 1;
}

float SpacedHomeX(float homeX, const std::vector<float>& otherHomeX, float spacing)
{
    // Starts at zero, so negative homes never pull it lower. With others at 0 and 1000 and a
    // spacing of 500, a home of 0.2 rounds to a taken place and moves to 1500.
    float farthest = 0;
    bool shared = false;
    for (const float other : otherHomeX) {
        farthest = std::max(farthest, other);
        shared = shared || std::nearbyint(other) == std::nearbyint(homeX);
    }
    return shared ? farthest + spacing : homeX;
}

void SimplePanel::UpdateFrameRect(bool includeMargins)
{
    const comic::Screen& screen = comic::CurrentScreen();
    frameRect = PanelFrameRect(screen.rect, gridSize, gridPosition, margins, screen.ResolutionScale(), includeMargins);
    // The page lies `homePosition.x` along; the comic's pages scroll past by the screen's own x.
    frameRect.position.x += homePosition.x;
}

void SimplePanel::CalculatePassiveMotion(PanelComponent pc, float seconds)
{
    const bool horizontal = pc == PanelComponent::PanelPassiveMotionH;
    if (!horizontal && pc != PanelComponent::PanelPassiveMotionV)
        return;
    const std::optional<PassiveMotionState>& state = horizontal ? passiveMotionHState : passiveMotionVState;
    if (!state)
        return;
    const comic::Tilt tilt = comic::CurrentTilt();
    const float input = state->input == PassiveMotionControllerInput::HorizontalTilt ? tilt.horizontal : tilt.vertical;
    const float value = state->GetOutput(input);
    const bool position = state->output == PassiveMotionOutputType::Position;
    // The kind of motion that is not the output gets a zero target, so it eases back to rest
    // instead of keeping an old value.
    const Vec3 translation = position ? AxisValue(state->outputProperty, value) : Vec3(0);
    const Vec3 rotation = position ? Vec3(0) : AxisValue(state->outputProperty, value);
    // The share of the remaining gap closed this frame: about a sixth at 60 frames a second, and
    // all of it from 0.1 seconds on, where the clamp prevents overshooting.
    const float share = Clamp01(seconds * 10);
    Vec3& t = horizontal ? passiveMotionTranslationH : passiveMotionTranslationV;
    Vec3& r = horizontal ? passiveMotionRotationH : passiveMotionRotationV;
    t += (translation - t) * share;
    r += (rotation - r) * share;
}

const CameraState* SimplePanel::CameraAt(int step) const
{
    // Walks back to the nearest step with a look of its own, so an empty entry holds the look
    // before it, and a step past the end holds the last one. Null means that no step up to this
    // one has a look.
    for (int i = std::min(step, static_cast<int>(std::ssize(cameraStates)) - 1); i >= 0; --i)
        if (cameraStates[i])
            return &*cameraStates[i];
    return nullptr;
}

void SimplePanel::UpdateCamera()
{
    const float at = comic::InterpolatedStep();
    const int from = static_cast<int>(std::floor(at));
    const CameraState* a = CameraAt(from);
    const CameraState* b = CameraAt(from + 1);
    if (!a)
        return;
    if (!b)
        b = a;
    // The fraction between the two steps: at 2.25 the camera is a quarter of the way from the look
    // of step 2 to that of step 3.
    const float t = at - static_cast<float>(from);
    const comic::Screen& screen = comic::CurrentScreen();
    const float blended = a->fieldOfViewVal + (b->fieldOfViewVal - a->fieldOfViewVal) * t;
    // The screen's height is passed as the frame's height too, so a panel's own height does not
    // change its view.
    fieldOfView =
        PanelFieldOfView(blended, screen.rect.size.y, screen.reference.y, screen.ResolutionScale(), screen.rect.size.y);
    cameraPosition = Lerp(a->position, b->position, t) + passiveMotionTranslationH + passiveMotionTranslationV;
    cameraRotation =
        a->orientationType == CameraOrientationType::Inherited ? cameraRotation : Lerp(a->rotation, b->rotation, t);
    cameraRotation += passiveMotionRotationH + passiveMotionRotationV;
}

void SimplePanel::Frame()
{
    UpdateFrameRect(true);
    // PanelFrameRect never returns less than one unit, so a collapsed cell can still pass the
    // visibility test; the 1.5 limit is what switches its camera off.
    cameraEnabled =
        PanelIsVisible(frameRect, comic::CurrentScreen().rect) && frameRect.size.x > 1.5f && frameRect.size.y > 1.5f;
    CalculatePassiveMotion(PanelComponent::PanelPassiveMotionH, Time::RealDelta());
    CalculatePassiveMotion(PanelComponent::PanelPassiveMotionV, Time::RealDelta());
    if (!disableCameraControl)
        UpdateCamera();
    Dress();
}

void SimplePanel::Dress()
{
    ui::Widget* widget = view.Get();
    if (!widget)
        return;
    const comic::Screen& screen = comic::CurrentScreen();
    // Comes in as the comic reaches its step, and goes again if the reader turns back.
    const float shown = Clamp01(comic::InterpolatedStep() - static_cast<float>(firstStep) + 1);
    // With a first step of 3, `shown` is 0 up to step 2, 0.5 at step 2.5 and 1 from step 3 on. The
    // same value fades the panel in and grows it from 0.92 to full size.
    widget->SetActive(cameraEnabled && shown > 0);
    widget->alpha = shown;
    widget->anchor = Vec2(0);
    widget->pivot = Vec2(0);
    widget->position = frameRect.position - screen.rect.position;
    widget->SetSize(frameRect.size);
    widget->scale = Vec2(0.92f + 0.08f * shown);

    // A narrower view enlarges the artwork: the zoom is 1 at 60 degrees and about 2.15 at 30. The
    // clamp keeps the divisor away from zero and from the tangent's blow-up at 180 degrees.
    const float zoom = Tan(referenceFieldOfView) / Tan(std::clamp(fieldOfView, 1.0f, 179.0f));
    const Vec2 size = frameRect.size;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        auto* sprite = dynamic_cast<ui::Sprite*>(widget->Find(fmt::format("Layer{}", i)));
        if (!sprite)
            continue;
        const PanelLayer& layer = layers[i];
        const LayerMotion motion = i < motions.size() ? motions[i] : LayerMotion{};
        // Depth acts on the size as well as on the camera's shift and turn below. A layer at depth
        // 2 is drawn 8 percent larger and its shift is doubled, while one at depth 0 follows the
        // zoom alone.
        const float grow = zoom * (1 + 0.04f * layer.depth) * motion.scale;
        // A cover takes the panel's own shape; any other picture gets a box 1.6 times as wide as
        // the panel is high, whatever the panel's width.
        const Vec2 box = layer.cover ? size * layer.height : Vec2(size.y * 1.6f, size.y) * layer.height;
        sprite->SetSize(box * grow);
        sprite->position = (layer.offset * size - Vec2(cameraPosition) * layer.depth) * grow + motion.offset;
        sprite->rotation = -cameraRotation.z * layer.depth;
    }
}

} // namespace torvask

namespace torvask {

void SimplePanel::PlayLayerMotion(int layer, const std::string& motion)
{
    if (layer < 0 || layer >= std::ssize(layers))
        return;
    // Sized before the reference is taken, because the tweens go on using it after this call. The
    // number of layers must not change while a motion runs, since another resize could move the
    // storage under them.
    motions.resize(layers.size());
    LayerMotion& target = motions[static_cast<std::size_t>(layer)];
    if (motion == "Shake") {
        Tweens::Shake(*this, 0.5f, Vec3(16, 10, 0), 24, [&target](Vec3 offset) {
            target.offset = Vec2(offset);
        }).SetRealTime();
    } else if (motion == "Pop") {
        // Pop and Slide jump to their starting pose at once and ease back to rest, a scale of 1 or
        // an offset of zero. Pop touches only the scale, so it can run alongside a Shake or a
        // Slide, which both write the offset.
        target.scale = 1.16f;
        Tweens::Field(*this, target.scale, 1.0f, 0.35f).SetEase(Ease::OutBack).SetRealTime();
    } else if (motion == "Slide") {
        target.offset = Vec2(-140, 0);
        Tweens::Field(*this, target.offset, Vec2(0), 0.55f).SetEase(Ease::OutQuart).SetRealTime();
    }
}

} // namespace torvask
