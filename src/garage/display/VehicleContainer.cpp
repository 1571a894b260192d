#include "garage/display/VehicleContainer.h"

#include "data/Catalogue.h"
#include "data/GlobalUserData.h"
#include "engine/render/Model.h"
#include "engine/scene/Object.h"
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
            SpawnModel("models/cars/akumagt_0.glb", pivot);
        }
    }
    hub.InitSelectedCar(carId);
}

void VehicleContainer::AnimateWheels(bool) {}

} // namespace torvask
