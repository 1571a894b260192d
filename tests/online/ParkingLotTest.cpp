// The parking lot of friends' cars and the visit to a friend's garage, called directly in the running game.
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "garage/display/CarVisualKitMenu.h"
#include "garage/display/VehicleContainer.h"
#include "garage/editor/GarageCustomizer.h"
#include "online/parking/ParkingLotManager.h"
#include "online/parking/SocialGarageManager.h"
#include "platform/Platform.h"
#include "race/visuals/CarModel.h"
#include "race/visuals/VisualKitManager.h"
#include "shell/HubTest.h"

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
    SocialGarageManager& Visit() const { return *hub->socialGarage; }
};

TEST_F(ParkingLot, FriendsCarsStandInTheirKitAndLiveryAndWhatCannotBeShownIsEntryZeroOrAnEmptyBay)
{
    Visit().Show({
        Friend("Kaito", "Tengu", Car("Tengu", 2, 1)), Friend("Mei", "NoSuchCar", Car("NoSuchCar", 1, 1)),
        Friend("Rin", "AkumaGT"),                                  // no record of the car
        Friend("Sora", "Tengu", Car("Tengu", 9, 99)),              // a kit and a livery out of range
        Friend("Yui", "AkumaGT", Car("AkumaGT", "2", {{"a", 1}})), // of the wrong types
        Friend("Ren", "Tengu", Car("Tengu", 1, 2)),                // the next page
    });
    EXPECT_EQ(PaintOf(*Lot().ParkedAt(0)), "tengu_paint_2_1");
    EXPECT_EQ(Lot().ParkedAt(1), nullptr);
    EXPECT_EQ(PaintOf(*Lot().ParkedAt(2)), "akumagt_paint_0_0");
    EXPECT_EQ(PaintOf(*Lot().ParkedAt(3)), "tengu_paint_0_0");
    EXPECT_EQ(PaintOf(*Lot().ParkedAt(4)), "akumagt_paint_0_0");
    EXPECT_EQ(Lot().listCars.size(), 4u);

    // The next page takes the previous page's cars away before it parks its own; the way back parks them again.
    for (int step = 0; step < 5; ++step)
        Visit().Next();
    Run(0.1f);
    EXPECT_EQ(Visit().SelectedFriend()->friendUsername, "Ren");
    EXPECT_EQ(Lot().Selected(), 0);
    ASSERT_EQ(Lot().listCars.size(), 1u);
    EXPECT_EQ(PaintOf(*Lot().ParkedAt(0)), "tengu_paint_1_2");
    EXPECT_EQ(Lot().ParkedAt(1), nullptr);
    Visit().Previous();
    EXPECT_EQ(Lot().Selected(), 4);
    EXPECT_EQ(Lot().listCars.size(), 4u);
}

TEST_F(ParkingLot, TheFixedCameraGlidesToTheSelectedBayAndTheOrbitNeedsACar)
{
    Visit().Show({});
    hub->Transition(MenuState::SocialFriendlist);
    Run(1.2f);
    Lot().ShowOrbitalCamView();
    EXPECT_FALSE(Lot().is360);
    EXPECT_TRUE(Shows("No friends' cars here yet"));

    Visit().Show({Friend("Kaito", "Tengu"), Friend("Mei", "AkumaGT"), Friend("Rin", "Tengu")});
    Visit().Next();
    Visit().Next();
    Run(2);
    const Vec3 bay = Lot().parkingPos[2]->Position() + Lot().GetObject().Rotation() * Lot().offset;
    EXPECT_LT(glm::distance(Lot().fixedCam->Position(), bay), 0.05f);
    EXPECT_TRUE(Shows("Rin"));

    Visit().ShowOrbitalCamView();
    EXPECT_TRUE(Lot().is360);
    EXPECT_TRUE(Lot().orbitalCam->ActiveSelf());
    EXPECT_FALSE(Lot().fixedCam->ActiveSelf());
    Run(0.5f);
    // The orbit circles the selected car; the fixed camera stays where it was.
    const Vec3 car = Lot().parkingPos[2]->Position();
    EXPECT_LT(glm::distance(Lot().orbitalCam->Position(), car), 10.0f);
    Visit().Previous();
    Run(1);
    EXPECT_LT(glm::distance(Lot().fixedCam->Position(), bay), 0.05f);
    // The back key ends the orbit before it leaves the lot.
    hub->Back();
    Run(0.2f);
    EXPECT_FALSE(Lot().is360);
    EXPECT_EQ(hub->MState, MenuState::SocialFriendlist);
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
    FriendData kaito =
        Friend("Kaito", "Tengu", Car("Tengu", 2, 1), {{"garageSizeId", 0}, {"placedObjects", props}, {"counter", 5}});
    Visit().Show({kaito});
    Visit().ButtonSocialGarage();
    Run(1.2f);
    EXPECT_EQ(hub->MState, MenuState::SocialGarage);
    // Only the friend's valid props stand in the room, beside the friend's car in its kit and livery.
    EXPECT_EQ(hub->garageCustomizer->ShownCount(), 3u);
    const CarVisualKitMenu& tengu = *hub->vehicleContainer->kitGarage[2];
    EXPECT_TRUE(tengu.GetObject().ActiveSelf());
    EXPECT_EQ(PaintOf(tengu.GetObject()), "tengu_paint_2_1");
    EXPECT_TRUE(Shows("Kaito"));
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

TEST_F(ParkingLot, ARequestHasNoGarageToVisitAndNamesShowAsWritten)
{
    FriendData asking = Friend("[b]Mei[/b]\x01\n", "Tengu");
    asking.friendTags = {"Requester"};
    Visit().Show({asking});
    hub->Transition(MenuState::SocialFriendlist);
    Run(1.2f);
    EXPECT_TRUE(Shows("[b]Mei[/b]"));
    EXPECT_TRUE(Shows("Wants to be friends"));
    EXPECT_FALSE(CanTap("ButtonSocialGarage"));
    Visit().ButtonSocialGarage();
    Run(1.2f);
    EXPECT_EQ(hub->MState, MenuState::SocialFriendlist);
}

} // namespace
} // namespace torvask
