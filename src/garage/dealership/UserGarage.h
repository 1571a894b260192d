// The player's collection of cars.
#pragma once

#include "engine/scene/Component.h"

#include <string_view>

namespace torvask {

struct CarAttributes;
struct CarObjStat;

class UserGarage : public Component {
public:
    /// The one way in, for a car that is bought or won. A car that is already owned keeps its record.
    void AddUnlockedCars(std::string_view carId, const CarAttributes& record);
};

/// The dealership's rules of ownership and purchase.
namespace UserGarageManager {

bool CheckStatusCar(std::string_view carId);
/// Of those that this car is built from.
int BlueprintsHeld(const CarObjStat& stat);
/// Whether the player has what the car costs. If not, an alert says what is missing.
bool checkPrize(const CarObjStat& stat);
/// True when the car was bought. Keys and blueprints are shown, and not taken.
bool BuyCar(const CarObjStat& stat);

} // namespace UserGarageManager
} // namespace torvask
