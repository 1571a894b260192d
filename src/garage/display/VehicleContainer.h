// The cars as the home scene shows them: a copy of each at every display spot, of which one is active.
#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <string_view>
#include <vector>

namespace torvask {

class CarVisualKitMenu;
struct CarAttributes;

/// Element i is the copy of the catalogue's car i.
using DisplayCopies = std::vector<Handle<CarVisualKitMenu>>;

/// Leaves none active when there is no such copy.
void ShowOnly(const DisplayCopies& copies, int index);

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

    DisplayCopies kitStarts;
    DisplayCopies kitMenu;
    DisplayCopies kitGarage;
    DisplayCopies kitWorkshop;
    int currentCarIndex = 0;
    int currentKitIndex = 0;

    /// Makes the copies, once the pivots are set.
    void Init();
    /// Shows that car, with its saved kit and livery, at every spot, and has the hub select it.
    void SpawnVehicleStart(int index);
    /// Changes the kit at every spot, without repainting.
    void InitVisual(int index, int kit);
    void InitVisualLivery(int index, int kit, int liveryPos);
    /// In the workshop only.
    void InitVisualLiveryPreview(int index, int kit, int liveryPos);
    void SetLockedCarColor(int index);
    /// The dealership's copy as an owned car, in its saved kit and livery.
    void ShowGarageVehicle(int index);
    /// Another player's car in the dealership's room. `record` is null when theirs is not known.
    void SpawnVehicleSocialGarage(std::string_view friendCarId, const CarAttributes* record);
    void AnimateWheels(bool on);
    /// How fast the street runs behind the start screen, which the car's wheels keep up with there.
    std::function<float()> streetSpeed;
    /// Shows one spot: 1 start, 2 menu, 3 garage, 4 workshop, 5 friend list, 0 none; the wheels turn on the first.
    void ShowSpot(int spot);

private:
    std::array<const DisplayCopies*, 4> Spots() const { return {&kitStarts, &kitMenu, &kitGarage, &kitWorkshop}; }
    void DressAsSaved(int index);
};

/// Follows the player's choice of car in the lobby and the workshop.
class VehicleMenuSpawner : public Component {
public:
    void CheckSelectedCar(int index);
};

} // namespace torvask
