/*
 * Casts a single ray from the car's nose in the object's own frame, so the fan turns with the car.
 */
#include "race/rival/SensorFan.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"

namespace torvask {

bool SensorFan::Sees(Beam beam, int layer) const
{
    constexpr float height = 0.6f;
    // Gives 1 for Right, -1 for Left and 0 for Front, which puts the front ray on the centre line.
    const float side = static_cast<float>((beam == Beam::Right) - (beam == Beam::Left));
    const float length = beam == Beam::Front ? 2 : 1.5f;
    const Vec3 origin = GetObject().TransformPoint({side * size.x * 0.45f, height, size.z * 0.5f});
    const Vec3 direction = GetObject().Rotation() * Euler(0, side * 30, 0) * Axis::forward;
    return Physics::Raycast(origin, direction, length, MaskOf(layer)).has_value();
}

} // namespace torvask
