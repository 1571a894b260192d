/*
 * Decides whether a car can be had, takes its price and puts it into the player's collection.
 * BuyCar leads: it rules out owned cars, has checkPrize test the price or the unlock condition,
 * pays through Checkout, then adds the car, announces it and saves.
 */
#include "garage/dealership/UserGarage.h"

#include "data/User.h"
#include "garage/Checkout.h"
#include "garage/GarageContext.h"
#include "ui/audio/SoundSFX.h"
#include "ui/services/AnalyticEventManager.h"

namespace torvask {

namespace {

/// Cars are never discounted.
Cost CostOf(const CarObjStat& stat)
{
    // A car unlocked by key or blueprints costs 0 of both currencies, so paying for it takes
    // nothing; checkPrize is what holds it back.
    return {stat.unlockType == UnlockType::Credit ? stat.creditPrice : 0,
            stat.unlockType == UnlockType::Blitz ? stat.blitzPrice : 0};
}

} // namespace

void UserGarage::AddUnlockedCars(std::string_view carId, const CarAttributes& record)
{
    AnalyticEventManager::SendLogEvent2("Car Bought : " + std::string(carId));
    // Ownership is read from `garage` and the car's upgrades and looks from `cars`, so both need
    // an entry under the same id.
    PlayerRecord().garage.Add(carId, 1);
    PlayerRecord().cars.Add(carId, record);
}

bool UserGarageManager::CheckStatusCar(std::string_view carId)
{
    return !carId.empty() && PlayerRecord().garage.contains(carId);
}

int UserGarageManager::BlueprintsHeld(const CarObjStat& stat)
{
    // A car without a blueprint key counts as 0 held.
    return stat.blueprintKey ? PlayerRecord().blueprintContainer.ValueOr(stat.blueprintKey->partsId, 0) : 0;
}

bool UserGarageManager::checkPrize(const CarObjStat& stat)
{
    // Holding 10 of 10 blueprints passes, 9 brings the alert. An unlock type without a case is
    // refused without a word.
    switch (stat.unlockType) {
    case UnlockType::Credit:
    case UnlockType::Blitz: return Checkout::Check(CostOf(stat));
    case UnlockType::Key:
        if (PlayerRecord().carKeyContainer.ValueOr(stat.carId, false))
            return true;
        Hub().notification->AlertNotification("Missing Car Key");
        return false;
    case UnlockType::Blueprint:
        if (BlueprintsHeld(stat) >= stat.requiredBlueprint)
            return true;
        Hub().notification->AlertNotification("Not Enought Blueprint");
        SoundSFX::PlayAlertSFXButton();
        return false;
    default: return false;
    }
}

bool UserGarageManager::BuyCar(const CarObjStat& stat)
{
    // Ownership is tested before the price, so an owned car raises no alert about money. Pay's
    // result reads the other way round from checkPrize's: a value in it is a refusal.
    if (stat.carId.empty() || CheckStatusCar(stat.carId) || !checkPrize(stat))
        return false;
    // Paid before it is given: a refused payment gives nothing.
    if (Checkout::Pay(CostOf(stat)))
        return false;
    Hub().notification->VehicleNotification({VehicleNotificationType::Bought, stat.carName});
    Hub().garage->AddUnlockedCars(stat.carId, CarAttributes(stat));
    Hub().events.Send(CarBought{.car = stat.carId});
    // Saved last, so that the payment and the new car go into the same save.
    Hub().SaveGame(false);
    return true;
}

} // namespace torvask
