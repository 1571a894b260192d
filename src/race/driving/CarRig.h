// The pieces that the player's car and the rival's are both built and driven with.
#pragma once

#include "engine/physics/Shapes.h"
#include "engine/scene/Component.h"

#include <string>
#include <string_view>

namespace torvask {

class ActiveAeroManager;

// A child at `position`, looking along `angles` (Euler degrees).
Object& AddPoint(Object& parent, std::string name, Vec3 position, Vec3 angles = {});
Object& AddTrigger(Object& parent, std::string name, int layer, const BoxShape& box);
// The car's solid box, a little inside a model of that size, so that a brush that looks like a miss is one.
Object& AddHull(Object& parent, Vec3 modelSize, int layer, std::string_view tag);

bool RayHits(const Object& from, Vec3 direction, float length, int layer);

// Turns the object's local rotation toward `target`, by `rate` a second.
void EaseRotation(Object& object, const Quat& target, float rate);

// The car may drop onto the road for three seconds, and keeps that height afterwards.
void FreezeHeightOnceSettled(Component& car);
// `aero` may be null.
void RaiseWingAtSpeed(ActiveAeroManager* aero, float speed, float topSpeed);

} // namespace torvask
