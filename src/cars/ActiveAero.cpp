/*
 * Tweens one moving part between the rest pose read in Created and the angles and height set on
 * it.
 */
#include "cars/ActiveAero.h"

#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

namespace torvask {

void ActiveAero::Created()
{
    // Must precede the reads below, which go through the pivot.
    if (type == ActiveAeroType::AirBrake)
        pivot = GetObject();
    originalRotation = pivot->LocalRotation();
    originalPos = pivot->LocalPosition();
    if (rearFlap)
        originalAngle = rearFlap->LocalRotation();
}

void ActiveAero::ToggleActiveAero(bool value)
{
    Object& part = type == ActiveAeroType::Spoiler ? *rearFlap : GetObject();
    Tweens::LocalRotate(part, value ? Euler(targetAngle) : originalRotation, duration)
        .SetDelay(delay)
        .SetEase(easeType);
}

void ActiveAero::ToggleHydraulic(bool value)
{
    constexpr float flapSeconds = 0.5f;
    if (type != ActiveAeroType::Spoiler)
        return;
    const Vec3 position(originalPos.x, value ? targetPos.y : originalPos.y, originalPos.z);
    Tweens::LocalMove(*pivot, position, duration).SetDelay(delay).SetEase(easeType);
    // The flap keeps its own time after the shared delay: with a duration of 2 seconds, it settles
    // 1.5 seconds before the wing.
    Tweens::LocalRotate(*rearFlap, value ? Euler(steadyAngle) : originalAngle, flapSeconds)
        .SetDelay(delay)
        .SetEase(easeType);
}

} // namespace torvask
