#include "race/driving/Cars.h"

#include "data/Catalogue.h"
#include "data/User.h"
#include "garage/GarageContext.h"
#include "garage/dealership/UserGarage.h"
#include "race/RaceContext.h"

namespace torvask {

void Cars::InitStat()
{
    const CarObjStat& stat = *Catalogue::Get().FindCar(carId);
    UserGarage::ResetCoreAttributes(stat);
    SetAttributes(RecordOf(stat));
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
