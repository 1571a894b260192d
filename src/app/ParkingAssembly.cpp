#include "app/ParkingAssembly.h"

#include "data/Catalogue.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/scene/Object.h"
#include "garage/display/CarVisualKitMenu.h"
#include "garage/display/VehicleContainer.h"
#include "garage/editor/GarageCustomizer.h"
#include "garage/showroom/SmoothOrbitCam.h"
#include "hub/GameManager.h"
#include "hub/MenuDock.h"
#include "online/backend/BackendManager.h"
#include "online/parking/ParkingLotManager.h"
#include "online/parking/SocialGarageManager.h"
#include "online/social/SocialFriendlistManager.h"
#include "online/social/SocialMenuManager.h"

#include <fmt/format.h>

namespace torvask {

namespace {

// The lot stands apart from the garage's rooms: a row of bays along the fence of the harbour's quay at night, where
// the lobby's harbour stage has its open ground. The row runs across the view from the quay's best side.
const Vec3 lotAt{-300, 0, 0};
constexpr float rowYaw = -41;
const Vec3 quayAt{0, 0, -24};
constexpr float bayWidth = 2.7f;
/// The row sits off the quay's middle, clear of the fence posts at its left end.
constexpr float rowShift = 2.4f;
constexpr float bayDepth = 5.6f;
/// Cars stand nose out, turned a little, so that the camera sees them from the front and the side.
constexpr float carYaw = 25;

Camera& AddCamera(Object& rig)
{
    auto& camera = rig.Add<Camera>();
    camera.fieldOfView = 42;
    camera.clear = CameraClear::Sky;
    camera.fog = true;
    camera.bends = false;
    camera.farClip = 400;
    camera.environment = Environment::Named("harbour");
    return camera;
}

void PaintLine(Object& lot, Vec3 at, Vec2 size, Color color)
{
    Object& line = lot.CreateChild("BayLine");
    line.SetLocalPosition(at);
    line.SetLocalScale({size.x, 1, size.y});
    line.Add<MeshRenderer>(Mesh::GroundQuad(), "plain").tint = color;
}

Object* Park(Object& spot, const std::string& carId, int kit, int livery)
{
    const CarObjStat* car = Catalogue::Get().FindCar(carId);
    if (!car)
        return nullptr;
    CarVisualKitMenu& copy = CarVisualKitMenu::Create(spot, *car);
    copy.CommenceVisualTierLivery(kit, livery);
    return &copy.GetObject();
}

/// A tap on a parked car selects its friend in the list, on the page that is shown.
void PickFromList(int bay)
{
    SocialFriendlistManager* list = GameManager::instance->socialMenuManager->friendlistManager.Get();
    if (!list || list->fade)
        return;
    for (int step = 0; step < ParkingLotManager::spots && list->UIIndex != bay; ++step) {
        const int before = list->UIIndex;
        if (list->UIIndex < bay)
            list->Next();
        else
            list->Previous();
        if (list->UIIndex == before)
            break;
    }
}

} // namespace

void AddParking(GameManager& hub)
{
    auto& visit = hub.GetObject().Add<SocialGarageManager>();
    hub.socialGarage = visit;
    visit.links.showFriendGarage = [&hub](const FriendData& friendData) -> std::size_t {
        hub.vehicleContainer->SpawnVehicleSocialGarage(friendData.friendCarId,
                                                       friendData.friendCarData.Find(friendData.friendCarId));
        return hub.garageCustomizer->ShowLayout(friendData.friendGarageData.dump());
    };
    visit.links.showOwnGarage = [&hub] {
        hub.garageCustomizer->Load();
        if (VehicleContainer* cars = hub.vehicleContainer.Get()) {
            ShowOnly(cars->kitGarage, cars->currentCarIndex);
            cars->ShowGarageVehicle(cars->currentCarIndex);
        }
    };

    // The friend list fills the lot as it fills its pages, and leads to the orbit view and the visit.
    ParkingLotHooks& hooks = hub.socialMenuManager->parkingLot;
    hooks.flushList = [&hub] {
        if (ParkingLotManager* lot = hub.parkingLot.Get())
            lot->FlushList();
    };
    hooks.generate = [&hub](const FriendData& entry, int spot) {
        if (ParkingLotManager* lot = hub.parkingLot.Get())
            lot->Generate(entry, spot);
    };
    hooks.select = [&hub](int spot) {
        if (ParkingLotManager* lot = hub.parkingLot.Get())
            lot->Select(spot);
    };
    hooks.visitGarage = [&visit](const FriendData& entry) { visit.ShowVisit(entry); };
    hooks.showOrbit = [&visit] { visit.ShowOrbitalCamView(); };
    hooks.restoreOwnGarage = [&visit] { visit.RestoreOwnGarage(); };
}

void BuildParkingLot(VehicleContainer& cars)
{
    Object& root = Object::Create("ParkingLot");
    root.SetPosition(lotAt);
    root.SetRotation(Euler(0, rowYaw, 0));
    auto& lot = root.Add<ParkingLotManager>();
    Object& quay = SpawnModel("models/world/harbour_warehouses.glb", &root);
    quay.SetPosition(lotAt + quayAt);
    quay.SetRotation(Quat(1, 0, 0, 0));
    // Worn white paint, and a cyan stop line along the fence.
    const Color paint(0.8f, 0.8f, 0.76f, 1);
    const Color cyan(0.1f, 0.89f, 1, 1);
    for (int bay = 0; bay < ParkingLotManager::spots; ++bay) {
        const float x = (static_cast<float>(bay) - 2) * bayWidth + rowShift;
        Object& spot = root.CreateChild(fmt::format("Bay {}", bay + 1));
        spot.SetLocalPosition({x, 0, 0});
        spot.SetLocalRotation(Euler(0, carYaw, 0));
        lot.parkingPos[static_cast<std::size_t>(bay)] = spot;
        PaintLine(root, {x - bayWidth / 2, 0.03f, -0.4f}, {0.12f, bayDepth}, paint);
    }
    PaintLine(root, {2.5f * bayWidth + rowShift, 0.03f, -0.4f}, {0.12f, bayDepth}, paint);
    PaintLine(root, {rowShift, 0.03f, -0.4f - bayDepth / 2}, {5 * bayWidth + 0.12f, 0.16f}, cyan);

    Object& fixed = root.CreateChild("FixedCamera");
    Camera& fixedLens = AddCamera(fixed);
    // The car stands a little above the middle, clear of the controls along the bottom; the quay's posts right by
    // the camera would stand in front of it.
    fixedLens.lensShift = {0, 0.14f};
    fixedLens.nearClip = 2.2f;
    fixed.SetLocalRotation(Euler(9, 180, 0));
    fixed.SetPosition(lot.parkingPos[0]->Position() + root.Rotation() * lot.offset);
    lot.fixedCam = fixed;
    Object& orbital = root.CreateChild("OrbitCamera");
    AddCamera(orbital).nearClip = 1.2f;
    lot.orbitalCam = orbital;

    auto orbit = std::make_shared<SmoothOrbitCam>();
    // It starts as the fixed camera looks, a little round toward the car's side.
    orbit->settings = {.distanceMin = 3.5f,
                       .distanceMax = 9,
                       .yMinLimit = 2,
                       .yMaxLimit = 45,
                       .yOffset = 0.6f,
                       .defaultRotation = {12, 180 + rowYaw + 25}};
    lot.links.park = Park;
    lot.onPicked = PickFromList;
    lot.links.orbit = [orbit](Object& rig, Vec3 target, bool restart) {
        if (restart)
            orbit->Reset();
        std::vector<TouchPoint> touches;
        if (Input::TouchCount() > 0 && !ParkingLotManager::OverInterface(Input::Touches().front().position))
            for (const TouchPoint& touch : Input::Touches())
                touches.push_back(touch);
        Input::Desktop().wheelPinches = true;
        orbit->Step(touches, Time::RealDelta());
        rig.SetPosition(orbit->Position(target));
        rig.SetRotation(orbit->Rotation());
    };
    lot.ToggleCamOrbital(false);
    root.SetActive(false);
    cars.containerFriendlist = root;
    GameManager::instance->parkingLot = lot;
}

} // namespace torvask
