// The parking lot of friends' cars and the visit to a friend's garage, called directly in the running game.
#include "cars/CarModel.h"
#include "cars/VisualKitManager.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "garage/display/CarVisualKitMenu.h"
#include "garage/display/VehicleContainer.h"
#include "garage/editor/GarageCustomizer.h"
#include "hub/HubTest.h"
#include "online/parking/ParkingLotManager.h"
#include "online/parking/SocialGarageManager.h"
#include "online/social/SocialMenuManager.h"
#include "platform/Platform.h"
#include "ui/panels/PanelManager.h"

namespace torvask {
namespace {

using nlohmann::json;

FriendData Friend(const std::string& name, const std::string& carId, json cars = json::object(),
                  json garage = json::object())
{
    return ReadFriendData({{"friendId", name + "-id"},
                           {"friendUsername", name},
                           {"friendTags", {"Friend"}},
                           {"friendCarId", carId},
                           {"friendCarData", std::move(cars)},
                           {"friendGarageData", std::move(garage)}});
}

json Car(const std::string& carId, json kit, json livery)
{
    return {{carId, {{"carId", carId}, {"visualStageIndex", std::move(kit)}, {"liveryIndexPos", std::move(livery)}}}};
}

std::string PaintOf(const Object& parked)
{
    CarVisualKitMenu& copy = *parked.Get<CarVisualKitMenu>();
    return copy.Model().kitManager->Shown().bodykit->Require("body").Get<MeshRenderer>()->materials.front()->name;
}

class ParkingLot : public HubTest {
protected:
    ParkingLotManager& Lot() const { return *hub->parkingLot; }

    void Park(const std::vector<FriendData>& page)
    {
        Lot().FlushList();
        for (int spot = 0; spot < std::ssize(page); ++spot)
            Lot().Generate(page[static_cast<std::size_t>(spot)], spot);
    }
};

TEST_F(ParkingLot, FriendsCarsStandInTheirKitAndLiveryAndWhatCannotBeShownIsEntryZeroOrAnEmptyBay)
{
    Park({
        Friend("Kaito", "Tengu", Car("Tengu", 2, 1)), Friend("Mei", "NoSuchCar", Car("NoSuchCar", 1, 1)),
        Friend("Rin", "AkumaGT"),                                  // no record of the car
        Friend("Sora", "Tengu", Car("Tengu", 9, 99)),              // a kit and a livery out of range
        Friend("Yui", "AkumaGT", Car("AkumaGT", "2", {{"a", 1}})), // of the wrong types
    });
    EXPECT_EQ(PaintOf(*Lot().ParkedAt(0)), "tengu_paint_2_1");
    EXPECT_EQ(Lot().ParkedAt(1), nullptr);
    EXPECT_EQ(PaintOf(*Lot().ParkedAt(2)), "akumagt_paint_0_0");
    EXPECT_EQ(PaintOf(*Lot().ParkedAt(3)), "tengu_paint_0_0");
    EXPECT_EQ(PaintOf(*Lot().ParkedAt(4)), "akumagt_paint_0_0");
    EXPECT_EQ(Lot().listCars.size(), 4u);
    // A bay outside the lot parks nothing.
    Lot().Generate(Friend("Ren", "Tengu"), 5);
    Lot().Generate(Friend("Ren", "Tengu"), -1);
    EXPECT_EQ(Lot().listCars.size(), 4u);

    // The next page takes the previous page's cars away before it parks its own.
    Park({Friend("Ren", "Tengu", Car("Tengu", 1, 2))});
    Run(0.1f);
    ASSERT_EQ(Lot().listCars.size(), 1u);
    EXPECT_EQ(PaintOf(*Lot().ParkedAt(0)), "tengu_paint_1_2");
    for (int bay = 1; bay < ParkingLotManager::spots; ++bay)
        EXPECT_EQ(Lot().ParkedAt(bay), nullptr);
}

TEST_F(ParkingLot, TheFixedCameraGlidesToTheSelectedBayAndTheOrbitNeedsACar)
{
    hub->panel->ToggleVehicleContainer(5);
    Park({});
    Lot().ShowOrbitalCamView();
    EXPECT_FALSE(Lot().is360);

    Park({Friend("Kaito", "Tengu"), Friend("Mei", "AkumaGT"), Friend("Rin", "Tengu")});
    Lot().Select(2);
    Run(2);
    const Vec3 bay = Lot().parkingPos[2]->Position() + Lot().GetObject().Rotation() * Lot().offset;
    EXPECT_LT(glm::distance(Lot().fixedCam->Position(), bay), 0.05f);

    Lot().ShowOrbitalCamView();
    EXPECT_TRUE(Lot().is360);
    EXPECT_TRUE(Lot().orbitalCam->ActiveSelf());
    EXPECT_FALSE(Lot().fixedCam->ActiveSelf());
    // Only the orbited car stands in the lot meanwhile.
    for (int other : {0, 1})
        EXPECT_FALSE(Lot().ParkedAt(other)->ActiveSelf());
    EXPECT_TRUE(Lot().ParkedAt(2)->ActiveSelf());
    Run(0.5f);
    // The orbit circles the selected car; the fixed camera stays where it was.
    EXPECT_LT(glm::distance(Lot().orbitalCam->Position(), Lot().parkingPos[2]->Position()), 10.0f);
    Lot().Select(0);
    Run(1);
    EXPECT_LT(glm::distance(Lot().fixedCam->Position(), bay), 0.05f);
    Lot().HideOrbitalCamView();
    EXPECT_TRUE(Lot().fixedCam->ActiveSelf());
    for (int bay : {0, 1, 2})
        EXPECT_TRUE(Lot().ParkedAt(bay)->ActiveSelf());
    EXPECT_FALSE(Lot().orbitalCam->ActiveSelf());
}

TEST_F(ParkingLot, AVisitShowsTheFriendsValidPropsAndLeavesTheOwnLayoutAsItWas)
{
    const std::string own =
        PlayerGarageData{.garageSizeId = 0,
                         .placedObjects = {{.index = 0, .objectId = "prop_sofa", .position = {-6, 0, 4}},
                                           {.index = 1, .objectId = "prop_palm", .position = {6, 0, 4}}},
                         .counter = 2}
            .ToJson();
    platform.store.SetString(GarageCustomizer::storeKey, own);
    hub->SelectVehicleMenu();
    Run(1.2f);
    ASSERT_EQ(hub->garageCustomizer->ShownCount(), 2u);

    json props = json::array();
    for (const auto& [id, x] : {std::pair("prop_tool_chest", -6.0f),
                                {"prop_tyre_stack", -4.5f},
                                {"prop_cones", 6.0f},
                                {"prop_moon", 1.0f},
                                {"prop_oil_drums", 400.0f}})
        props.push_back({{"objectId", id}, {"position", {{"x", x}, {"y", 0}, {"z", 4}}}});
    const FriendData kaito = Friend("[b]Kaito[/b]\x01", "Tengu", Car("Tengu", 2, 1),
                                    {{"garageSizeId", 0}, {"placedObjects", props}, {"counter", 5}});
    // As the friend list does it.
    hub->Transition(MenuState::SocialGarage);
    hub->socialMenuManager->parkingLot.visitGarage(kaito);
    Run(1.2f);
    EXPECT_EQ(hub->MState, MenuState::SocialGarage);
    // Only the friend's valid props stand in the room, beside the friend's car in its kit and livery.
    EXPECT_EQ(hub->garageCustomizer->ShownCount(), 3u);
    const CarVisualKitMenu& tengu = *hub->vehicleContainer->kitGarage[2];
    EXPECT_TRUE(tengu.GetObject().ActiveSelf());
    EXPECT_EQ(PaintOf(tengu.GetObject()), "tengu_paint_2_1");
    EXPECT_TRUE(Shows("[b]Kaito[/b] "));
    EXPECT_TRUE(Shows("3 props"));
    // The player's own layout is untouched: in the store and in what goes to the cloud.
    EXPECT_EQ(platform.store.GetString(GarageCustomizer::storeKey), own);
    EXPECT_EQ(hub->garageCustomizer->LayoutJson(), own);

    hub->Back();
    Run(1.2f);
    EXPECT_EQ(hub->MState, MenuState::SocialFriendlist);
    EXPECT_EQ(hub->garageCustomizer->ShownCount(), 2u);
    EXPECT_EQ(platform.store.GetString(GarageCustomizer::storeKey), own);
    // And the player's own car stands there again.
    const VehicleContainer& cars = *hub->vehicleContainer;
    for (int car = 0; car < std::ssize(cars.kitGarage); ++car)
        EXPECT_EQ(cars.kitGarage[static_cast<std::size_t>(car)]->GetObject().ActiveSelf(), car == cars.currentCarIndex);
}

} // namespace
} // namespace torvask
