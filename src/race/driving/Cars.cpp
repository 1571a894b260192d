#include "race/driving/Cars.h"

#include "data/Catalogue.h"
#include "data/User.h"
#include "race/RaceContext.h"

namespace torvask {

void Cars::InitStat()
{
    const CarObjStat& stat = *Catalogue::Get().FindCar(carId);
    CarAttributes* record = PlayerRecord().cars.Find(carId);
    if (record)
        record->CopyBaseStats(stat);
    SetAttributes(record ? *record : CarAttributes(stat));
}

void Cars::SetAttributes(const CarAttributes& record)
{
    topSpeed = record.topSpeed + record.topSpeedPlus;
    acceleration = record.acceleration + record.accelerationPlus;
    brakeDuration = record.brakeDuration;
    handlingResponseTime = record.handlingResponseTime + record.handlingPlus;
    nitroAccelPlusTime = record.nitroAccelPlusTime;
    nitroDuration = record.nitroDuration;
}

} // namespace torvask
