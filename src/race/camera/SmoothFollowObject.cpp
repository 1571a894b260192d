/*
 * Eases an object's local position toward its target's, in the one update pass that `type`
 * selects.
 */
#include "race/camera/SmoothFollowObject.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"

namespace torvask {

void SmoothFollowObject::FollowIn(UpdateType pass)
{
    if (pass != type || !target)
        return;
    // An axis that is switched off counts as 0, so there the object settles at the offset alone.
    const Vec3 desired = target->LocalPosition() * Vec3(useX, useY, useZ) + offset;
    GetObject().SetLocalPosition(Lerp(GetObject().LocalPosition(), desired, Time::Delta() * lerpSpeed));
}

} // namespace torvask
