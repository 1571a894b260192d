/*
 * Builds an owned car's state from its definition and adds upgrades to it.
 */
#include "data/CarAttributes.h"

#include "data/CarObjStat.h"

namespace torvask {

CarAttributes::CarAttributes(const CarObjStat& stat) : carId(stat.carId)
{
    CopyBaseStats(stat);
}

void CarAttributes::CopyBaseStats(const CarObjStat& stat)
{
    topSpeed = stat.topSpeed;
    acceleration = stat.acceleration;
    brakeDuration = stat.brakeDuration;
    handlingResponseTime = stat.handlingResponseTime;
    nitroDuration = stat.nitroDuration;
}

// The gain goes into topSpeedPlus, not topSpeed, so a later CopyBaseStats leaves it intact; the
// index counts the upgrades bought. Acceleration and handling work alike.
void CarAttributes::UpgradeSpeed(float amount)
{
    topSpeedPlus += amount;
    ++indexTopSpeed;
}

void CarAttributes::UpgradeAcceleration(float amount)
{
    accelerationPlus += amount;
    ++indexAccel;
}

void CarAttributes::UpgradeHandling(float amount)
{
    handlingPlus += amount;
    ++indexHandling;
}

void CarAttributes::UpgradeNos(float duration, float nerfDuration)
{
    nitroDuration += duration;
    nitroNerfDuration -= nerfDuration;
}

} // namespace torvask
