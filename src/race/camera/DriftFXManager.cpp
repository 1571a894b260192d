/*
 * Moves its object part of the way to a fresh random point on each drifting step, and straight
 * back to the centre when the drift ends.
 */
#include "race/camera/DriftFXManager.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"

namespace torvask {

void DriftFXManager::Shake(bool drift)
{
    Object& container = GetObject();
    if (!drift) {
        container.SetLocalPosition(Vec3(0));
        return;
    }
    const Vec3 currentPos{wobble.Range(-rangeX, rangeX), wobble.Range(-rangeY, rangeY), 0};
    container.SetLocalPosition(Lerp(container.LocalPosition(), currentPos, Time::Delta() * movementSpeed));
}

} // namespace torvask
