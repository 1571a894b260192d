/*
 * Points the hub at this scene's camera, vehicle container and runner before asking it to show the
 * saved car.
 */
#include "shell/home/HomeScreenManager.h"

#include "data/GlobalUserData.h"
#include "hub/GameManager.h"

namespace torvask {

void HomeScreenManager::InitializeHomeScreenReferences()
{
    GameManager& hub = Hub();
    hub.cameraManager = cam;
    hub.vehicleContainer = vehicleContainer;
    hub.runner = runner;
    hub.FadeAlpha(1);
    hub.displayCars.showSaved(hub.userData->indexCar());
}

} // namespace torvask
