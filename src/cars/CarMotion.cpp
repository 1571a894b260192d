#include "cars/CarMotion.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"

namespace torvask {
namespace {

// About the axle: a right-hand wheel is a left-hand one turned about, and rolls the same way.
void Spin(Object& wheel, float degrees)
{
    wheel.SetLocalRotation(AngleAxis(degrees, Axis::right) * wheel.LocalRotation());
}

} // namespace

void WheelRotate::LateFrame()
{
    Spin(GetObject(), Time::Delta() * unitSpin * speed);
}

void WheelRotator::Frame()
{
    for (const Handle<Object>& wheel : {FL, FR, RL, RR})
        Spin(*wheel, 90);
}

void StayLevel::LateFrame()
{
    const Quat leaning = GetObject().Parent()->Drawn().rotation;
    const Vec3 ahead = leaning * Axis::forward;
    GetObject().SetLocalRotation(glm::conjugate(leaning) * glm::angleAxis(std::atan2(ahead.x, ahead.z), Axis::up));
}

} // namespace torvask
