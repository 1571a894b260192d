// The dealership: pages through the catalogue's cars, sells the locked ones and picks the one to race.
#pragma once

#include "engine/scene/Component.h"
#include "garage/dealership/VehiclePerformanceVisual.h"

namespace torvask {

class VehicleSelect : public Component {
public:
    /// The catalogue position of the car on show.
    int pointIndex = 0;
    /// The car on show is owned.
    bool available = false;
    bool isDescOpen = false;

    const CarObjStat& stat() const;

    /// Opens on the saved car.
    void Initialize();
    void NextCar() { TurnPage(1); }
    void PreviousCar() { TurnPage(-1); }
    /// Takes an owned car, or asks whether to buy a locked one.
    void SelectCar();
    /// The prompt's "yes".
    void Proceed();
    void ShowDescriptionVehicle();
    void HideDescriptionVehicle();
    void CloseVehicleMenu();

    void Created() override;

private:
    void TurnPage(int step);
    void CheckActiveCar();
    void SetPriceLabel();
    void SetViewer();
    void MoveDescription(bool open);

    ui::Widget* screen = nullptr;
    VehiclePerformanceVisual performance;
    CarOverallIndex carIndex;
};

} // namespace torvask
