/*
 * Fills a car's driving figures from the player's record, once the record's base values have been
 * reset from the catalogue.
 */
#include "race/driving/Cars.h"

#include "data/Catalogue.h"
#include "data/User.h"
#include "race/RaceContext.h"

namespace torvask {

void Cars::InitStat()
{
    // Needs carId to be set already to a car in the catalogue.
    const CarObjStat& stat = *Catalogue::Get().FindCar(carId);
    User& user = PlayerRecord();
    user.ResetCoreAttributes(stat);
    SetAttributes(user.CarRecord(stat));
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
