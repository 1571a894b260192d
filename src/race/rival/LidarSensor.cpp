/*
 * While the autopilot drives, looks for borders and traffic. A border sets counterSteer, and
 * traffic ahead turns the sensor aside, towards a side redrawn every three seconds.
 */
#include "race/rival/LidarSensor.h"

#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "race/RaceContext.h"
#include "race/RaceLayers.h"
#include "race/driving/PlayerHandler.h"

namespace torvask {

void LidarSensor::Start()
{
    Routines::Start(KeepPickingASide(), {.owner = this});
}

Routine LidarSensor::KeepPickingASide()
{
    while (true) {
        co_await Seconds(3);
        swervesLeft = Random::Range(0, 2) == 1;
    }
}

void LidarSensor::LateFrame()
{
    if (!Hub().playerHandler || !Hub().playerHandler->autopilot || !GameIsPlaying())
        return;
    if (AnySees(RaceLayer::border))
        counterSteer = true;
    if (Sees(Beam::Front, RaceLayer::traffic))
        Routines::Start(Swerve(), {.owner = this});
}

// Turns 45 degrees in half a second, then back in another half; the side is read once, at the
// start.
Routine LidarSensor::Swerve()
{
    co_await Tweens::LocalRotate(GetObject(), Euler(0, swervesLeft ? -45 : 45, 0), 0.5f);
    Tweens::LocalRotate(GetObject(), Quat(), 0.5f);
}

} // namespace torvask
