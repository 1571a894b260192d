/*
 * Puts the garage's components on the hub's own object, keeps each in a field of the hub, and then
 * wires the callbacks through which other code reaches them. Nearly all callbacks capture the hub
 * by reference and read its fields when they are called, so the hub must outlive them. The
 * tutorial manager is not added here but is used at once, so it has to be on the hub before this
 * runs.
 */
#include "app/GarageAssembly.h"

#include "data/CarAttributes.h"
#include "data/CarObjStat.h"
#include "engine/scene/Object.h"
#include "garage/dealership/UserGarage.h"
#include "garage/dealership/VehicleSelect.h"
#include "garage/display/VehicleContainer.h"
#include "garage/display/VehicleUnlockReward.h"
#include "garage/editor/GarageCustomizer.h"
#include "garage/inventory/InventoryManager.h"
#include "garage/shop/CatalogShop.h"
#include "garage/shop/ItemShopManager.h"
#include "garage/showroom/RotaterPanelManager.h"
#include "garage/upgrades/PerformanceManager.h"
#include "garage/upgrades/ShopMenuManager.h"
#include "garage/visual/VisualManager.h"
#include "hub/GameManager.h"
#include "hub/MenuDock.h"
#include "shell/tutorial/TutorialManager.h"

namespace torvask {

void AddGarage(GameManager& hub)
{
    Object& object = hub.GetObject();
    hub.garage = object.Add<UserGarage>();
    hub.vehicleSelect = object.Add<VehicleSelect>();
    hub.vehicleSpawner = object.Add<VehicleMenuSpawner>();
    hub.vehicleReward = object.Add<VehicleUnlockReward>();
    // The shops make their pages first: the requirement panel lies over those, and the catalogue links them.
    hub.performanceManager = object.Add<PerformanceManager>();
    hub.visualManager = object.Add<VisualManager>();
    hub.itemShopManager = object.Add<ItemShopManager>();
    hub.shopMenu = object.Add<ShopMenuManager>();
    hub.catalog = object.Add<CatalogShop>();
    hub.garageCustomizer = object.Add<GarageCustomizer>();
    hub.inventory = object.Add<InventoryManager>();
    hub.rotaterMain = object.Add<RotaterPanelManager>();
    // The vehicle container is not set here. Both callbacks test for it when called, so a request
    // made while there is none does nothing.
    hub.displayCars = {.showSaved =
                           [&hub](int car) {
                               if (hub.vehicleContainer)
                                   hub.vehicleContainer->SpawnVehicleStart(car);
                           },
                       .showSpot =
                           [&hub](int spot) {
                               if (hub.vehicleContainer)
                                   hub.vehicleContainer->ShowSpot(spot);
                           }};
    // Taken only after the field is filled above, since it is dereferenced at once. The gift
    // callbacks keep this component itself, not the hub's field.
    VehicleUnlockReward& showcase = *hub.vehicleReward;
    // The picture callback spells out its return type because a plain lambda would return a copy
    // of the pointer, not a reference to the showcase's own.
    hub.carGifts = {
        .give = [&hub](const CarObjStat& car) { hub.garage->AddUnlockedCars(car.carId, CarAttributes(car)); },
        .show = [&showcase](std::string_view car) { showcase.ShowCarReward(car); },
        .dress =
            [&showcase](std::string_view car, int kit, int livery) {
                // A negative livery means that the gift is the kit alone: kit 2 with livery -1
                // shows the kit, while livery 0 is a real livery and shows kit and livery
                // together.
                if (livery < 0)
                    showcase.ShowVisualKitReward(car, kit);
                else
                    showcase.ShowLiveryReward(car, kit, livery);
            },
        .picture = [&showcase]() -> const TexturePtr& { return showcase.Picture(); },
        .endShow = [&showcase] { showcase.EndReward(); }};
    hub.tutorialManager->openVisualStages = [&hub] {
        hub.visualManager->SetKitIndex(1);
        hub.visualManager->ChooseVisualStage();
    };
    MenuDock::Add({.layout = "garage/dock_bag", .order = 30, .open = [&hub] { hub.inventory->OpenInventory(); }});
    MenuDock::Add({.layout = "garage/dock_showroom", .order = 31, .open = [&hub] {
                       hub.rotaterMain->Open(PhotoMode::TakePhoto);
                   }});
}

} // namespace torvask
