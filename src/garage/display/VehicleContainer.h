// The player's car as the home scene shows it, at each of the display spots.
#pragma once

#include "engine/scene/Component.h"

namespace torvask {

class CarModel;

class VehicleContainer : public Component {
public:
    // The stages, of which the panel manager shows one at a time.
    Handle<Object> containerStart;
    Handle<Object> containerMenu;
    Handle<Object> containerGarage;
    Handle<Object> containerWorkshop;
    Handle<Object> containerFriendlist;
    // Where the car stands in each.
    Handle<Object> pivotCarsStart;
    Handle<Object> pivotCarLobby;
    Handle<Object> pivotCarGarage;
    Handle<Object> pivotCarWorkshop;

    int currentCarIndex = -1;
    int currentKitIndex = 0;

    /// Shows that car, with its saved kit and livery, at every spot, and has the hub select it.
    void SpawnVehicleStart(int index);
    void AnimateWheels(bool on);

private:
    Handle<CarModel> startCar;
    int currentLivery = 0;
};

} // namespace torvask
