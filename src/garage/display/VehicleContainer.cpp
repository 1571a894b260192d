/*
 * Keeps four copies of each car, one for each of the start, lobby, garage and workshop spots, and
 * decides which is active and how it is dressed. Init must come first, since the other methods
 * look copies up by catalogue index. Saved looks go to all four spots at once, while previews,
 * locked cars and friends' cars touch a single one.
 */
#include "garage/display/VehicleContainer.h"

#include "cars/CarModel.h"
#include "data/Catalogue.h"
#include "engine/scene/Object.h"
#include "garage/GarageContext.h"
#include "garage/display/CarVisualKitMenu.h"
#include "garage/visual/VisualManager.h"

namespace torvask {

namespace {

CarVisualKitMenu& CopyOf(const DisplayCopies& copies, int index)
{
    // A negative index turns into a huge one in the cast, so at() throws for it as for one past
    // the end.
    return *copies.at(static_cast<std::size_t>(index));
}

DisplayCopies MakeCopies(Object& pivot)
{
    DisplayCopies copies;
    // Made in catalogue order, which is what lets one index serve the catalogue and all the lists.
    for (const CarObjStat& car : Catalogue::Get().cars)
        copies.emplace_back(CarVisualKitMenu::Create(pivot, car));
    return copies;
}

} // namespace

void ShowOnly(const DisplayCopies& copies, int index)
{
    // An index of -1 matches no copy, so all of them are hidden.
    for (int i = 0; i < std::ssize(copies); ++i)
        CopyOf(copies, i).GetObject().SetActive(i == index);
}

void VehicleContainer::Init()
{
    kitStarts = MakeCopies(*pivotCarsStart);
    kitMenu = MakeCopies(*pivotCarLobby);
    kitGarage = MakeCopies(*pivotCarGarage);
    kitWorkshop = MakeCopies(*pivotCarWorkshop);
}

void VehicleContainer::SpawnVehicleStart(int index)
{
    currentCarIndex = index;
    for (const DisplayCopies* copies : Spots())
        ShowOnly(*copies, index);
    // Refreshed before the next line reads kitIndex from it.
    Hub().visualManager->RefreshVisualData();
    currentKitIndex = Hub().visualManager->kitIndex;
    DressAsSaved(index);
    Hub().InitSelectedCar(CopyOf(kitStarts, index).stat.carId);
}

void VehicleContainer::DressAsSaved(int index)
{
    // A car that is not owned gets the look of a factory record.
    const CarAttributes saved = RecordOf(CopyOf(kitStarts, index).stat);
    InitVisualLivery(index, saved.visualStageIndex, saved.liveryIndexPos);
}

void VehicleContainer::InitVisual(int index, int kit)
{
    for (const DisplayCopies* copies : Spots())
        CopyOf(*copies, index).CommenceVisualTier(kit);
}

void VehicleContainer::InitVisualLivery(int index, int kit, int liveryPos)
{
    for (const DisplayCopies* copies : Spots())
        CopyOf(*copies, index).CommenceVisualTierLivery(kit, liveryPos);
}

void VehicleContainer::InitVisualLiveryPreview(int index, int kit, int liveryPos)
{
    // The player's record is not changed, so SpawnVehicleStart or ShowGarageVehicle brings the
    // saved look back.
    CopyOf(kitWorkshop, index).CommenceVisualTierLivery(kit, liveryPos);
}

void VehicleContainer::SetLockedCarColor(int index)
{
    CopyOf(kitGarage, index).ToggleCarLocked(true);
    // Locking already shows kit 0; this call also blinks the lights for it.
    CopyOf(kitGarage, index).CommenceVisualTier(0);
}

void VehicleContainer::ShowGarageVehicle(int index)
{
    CopyOf(kitGarage, index).ToggleCarLocked(false);
    // Must follow the unlocking, which leaves the car in whatever kit it had. The look is set at
    // all four spots, not just in the garage.
    DressAsSaved(index);
}

void VehicleContainer::SpawnVehicleSocialGarage(std::string_view friendCarId, const CarAttributes* record)
{
    const int index = Catalogue::Get().CarIndex(friendCarId);
    ShowOnly(kitGarage, index);
    // A car that the catalogue does not know leaves the room empty; going on would throw in
    // CopyOf.
    if (index < 0)
        return;
    CarVisualKitMenu& copy = CopyOf(kitGarage, index);
    copy.ToggleCarLocked(false);
    copy.CommenceVisualTierLivery(record ? record->visualStageIndex : 0, record ? record->liveryIndexPos : 0);
}

void VehicleContainer::AnimateWheels(bool on)
{
    // streetSpeed is called only when turning the wheels on, and must be set by then. The speed is
    // taken once, at this call.
    CopyOf(kitStarts, currentCarIndex).Model().SetWheelSpeed(on ? streetSpeed() : 0);
}

void VehicleContainer::ShowSpot(int spot)
{
    int place = 0;
    for (Object* container : {containerStart, containerMenu, containerGarage, containerWorkshop, containerFriendlist}) {
        // The place is counted even for a container that is not set, so the others keep their
        // numbers. For spot 3, places 1 and 2 are hidden, the garage is shown and the rest are
        // hidden.
        const bool shown = ++place == spot;
        if (container)
            container->SetActive(shown);
    }
    // Any other spot, 0 included, stops the wheels.
    AnimateWheels(spot == 1);
}

void VehicleMenuSpawner::CheckSelectedCar(int index)
{
    Hub().visualManager->RefreshVisualData();
    // The dealership already has the chosen car on show, so only the lobby and the workshop need
    // to switch.
    ShowOnly(Hub().vehicleContainer->kitMenu, index);
    ShowOnly(Hub().vehicleContainer->kitWorkshop, index);
}

} // namespace torvask
