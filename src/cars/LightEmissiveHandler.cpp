/*
 * Drives the tail light's material colour, and the lamps' glows and trails with it. LightTrail
 * holds a state until it is told otherwise, while the two flash calls run a sequence that returns
 * to the base colour by itself. Each colour change goes through SetColor, which keeps the glows in
 * step with the material.
 */
#include "cars/LightEmissiveHandler.h"

#include "cars/CarModelData.h"
#include "engine/render/Glow.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Trail.h"
#include "engine/scene/Object.h"

namespace torvask {
namespace {

constexpr float swingSeconds = 0.25f;

bool UsesMotionTrail()
{
    return LightEmissiveHandler::motionTrails && LightEmissiveHandler::motionTrails();
}

} // namespace

void LightEmissiveHandler::Created()
{
    material = &GetObject().Get<MeshRenderer>()->OwnMaterial();
    // Taken from the material before anything tints it, since this is the colour that each release
    // of the brake returns to.
    baseColor = material->color;
    SetColor(baseColor);
    SetTrail(false);
}

void LightEmissiveHandler::LightTrail(bool value)
{
    // A repeated value must not start the tween again, so this can be called every frame.
    if (value == inited)
        return;
    if (UsesMotionTrail())
        SetTrail(value);
    TweenColor(value ? targetColor : baseColor).SetEase(Ease::InFlash);
    inited = value;
}

void LightEmissiveHandler::SetEmissionValue(float duration)
{
    if (UsesMotionTrail())
        SetTrail(true);
    Flash(duration);
}

void LightEmissiveHandler::ToggleTrailDuration(float duration)
{
    SetTrail(true);
    Flash(duration);
}

void LightEmissiveHandler::Flash(float duration)
{
    Tweens::Sequence(*this)
        .Append(TweenColor(targetColor).SetEase(Ease::InFlash))
        .AppendInterval(duration)
        .Append(TweenColor(baseColor))
        .AppendCallback([this] { SetTrail(false); });
}

Tween LightEmissiveHandler::TweenColor(Color to)
{
    return Tweens::To(
        *this, [this] { return material->color; }, [this](Color color) { SetColor(color); }, to, swingSeconds);
}

void LightEmissiveHandler::SetColor(Color color)
{
    material->color = color;
    // How far the colour has come from base to target. If only red differs, from 0.2 to 1.0, a red
    // of 0.6 gives 0.4 / 0.8 = 0.5, and the glow is halfway to its brake colour.
    const float braking = InverseLerp(0, glm::distance(baseColor, targetColor), glm::distance(baseColor, color));
    for (Glow* glow : glows)
        glow->color = Lerp(CarDressing::Get().tailGlow, CarDressing::Get().brakeGlow, braking);
}

void LightEmissiveHandler::SetTrail(bool on)
{
    for (Trail* trail : trails)
        trail->emitting = on;
}

} // namespace torvask
