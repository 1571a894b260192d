#include "garage/display/VehicleContainer.h"

#include "data/Catalogue.h"
#include "data/GlobalUserData.h"
#include "engine/scene/Object.h"
#include "race/visuals/CarModel.h"
#include "shell/home/RunnerManager.h"
#include "shell/hub/GameManager.h"

namespace torvask {

void VehicleContainer::SpawnVehicleStart(int index)
{
    GameManager& hub = *GameManager::instance;
    const std::string& carId = Catalogue::Get().cars.at(static_cast<std::size_t>(index)).carId;
    const CarAttributes saved = hub.userData->data.cars.ValueOr(carId, {});
    const std::tuple wanted(index, saved.visualStageIndex, saved.liveryIndexPos);
    if (auto shown = std::tie(currentCarIndex, currentKitIndex, currentLivery); shown != wanted) {
        shown = wanted;
        for (Object* pivot : {pivotCarsStart, pivotCarLobby, pivotCarGarage, pivotCarWorkshop}) {
            pivot->DestroyChildren();
            CarModel& car = BuildCar(*pivot, carId, currentKitIndex, currentLivery);
            if (pivot == pivotCarsStart)
                startCar = car;
        }
    }
    hub.InitSelectedCar(carId);
}

void VehicleContainer::AnimateWheels(bool on)
{
    if (startCar)
        startCar->SetWheelSpeed(on ? GameManager::instance->runner->speed : 0);
}

} // namespace torvask
