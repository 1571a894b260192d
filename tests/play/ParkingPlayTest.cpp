// Friends' cars and garages between devices on one of our servers: a friend who played and quit on a device of their
// own has their car parked as they left it and their garage open to a visit, which leaves the visitor's own garage
// as it was, on the device and in the cloud; friends whose uploads are hostile open both without a fault.
#include "bot/Steps.h"
#include "client/BackendClient.h"
#include "client/ServerProcess.h"

#include <gmock/gmock.h>

namespace torvask {
namespace {

using nlohmann::json;

json Prop(const std::string& id, float x, float z)
{
    return {
        {"objectId", id}, {"position", {{"x", x}, {"y", 0}, {"z", z}}}, {"rotation", {{"x", 0}, {"y", 0}, {"z", 0}}}};
}

json Layout(const json& props)
{
    json layout = {{"garageSizeId", 0}, {"placedObjects", json::array()}, {"counter", props.size()}};
    for (std::size_t index = 0; index < props.size(); ++index) {
        json entry = props[index];
        entry["index"] = index;
        layout["placedObjects"].push_back(entry);
    }
    return layout;
}

class Parking : public testing::Test {
protected:
    ClientOptions Device(const std::string& name)
    {
        ClientOptions options;
        options.environment = {"TORVASK_BACKEND_URL=" + server.Url(), "TORVASK_DEVICE_ID=" + name};
        return options;
    }

    /// A session on the account that the device logs in to, straight on the server: ticket and player id.
    std::pair<std::string, std::string> AccountOf(const std::string& device)
    {
        const BackendReply reply = http.Call(
            "LoginWithAndroidDeviceID", {{"TitleId", "T0RV1"}, {"AndroidDeviceId", device}, {"CreateAccount", true}});
        return {reply.Data()["SessionTicket"], reply.Data()["PlayFabId"]};
    }

    void Befriend(const std::string& asker, const std::string& askerId, const std::string& asked,
                  const std::string& askedId)
    {
        for (const auto& [ticket, function, other] :
             {std::tuple(asker, "SendFriendRequest", askedId), {asked, "AcceptFriendRequest", askerId}}) {
            const BackendReply reply =
                http.Call("ExecuteCloudScript",
                          {{"FunctionName", function}, {"FunctionParameter", {{"FriendPlayFabId", other}}}}, ticket);
            ASSERT_EQ(reply.status, 200);
            ASSERT_FALSE(reply.Data().contains("Error")) << reply.body;
        }
    }

    /// A player who never ran the game: what they uploaded is whatever they chose.
    std::pair<std::string, std::string> Uploader(const std::string& device, const std::string& gameData,
                                                 const std::string& garageData)
    {
        const auto account = AccountOf(device);
        const BackendReply reply = http.Call(
            "UpdateUserData",
            {{"Data", {{"PlayerGameData", gameData}, {"PlayerGarageData", garageData}}}, {"Permission", "Public"}},
            account.first);
        EXPECT_EQ(reply.status, 200) << reply.body;
        return account;
    }

    /// Pages the friend list to that player's entry: back to the first, then on.
    static void Select(GameClient& game, const std::string& id)
    {
        const auto selected = [&] { return game.TextOf("PlayerId") == "ID : #" + id; };
        for (const char* arrow : {"Previous", "Next"})
            for (int step = 0; step < 10 && !selected() && game.CanTap(arrow); ++step) {
                game.Tap(arrow);
                game.Wait(0.3);
            }
        ASSERT_TRUE(selected()) << id;
        game.Wait(1.5); // the camera glides to the bay
    }

    static std::vector<std::string> ParkedCars(GameClient& game)
    {
        std::vector<std::string> bays;
        for (const SeenWidget& widget : game.Widgets())
            if (widget.name.rfind("Parked car ", 0) == 0)
                bays.push_back(widget.name);
        std::ranges::sort(bays);
        return bays;
    }

    TempFolder serverData;
    ServerProcess server{serverData.Path()};
    BackendClient http{server.Url()};
};

TEST_F(Parking, AFriendsCarAndGarageAreSeenAsTheyLeftThemAndTheVisitorsOwnGarageStaysItsOwn)
{
    // Kaito plays on a phone of their own: a Tengu in its third kit and second livery, four props, then quits online.
    const json kaitoGarage = Layout({Prop("prop_sofa", -6, 3), Prop("prop_palm", 6, 3), Prop("prop_neon_sign", -4, 5),
                                     Prop("prop_cones", 4.5f, 5)});
    {
        GameClient kaito(Device("kaito"));
        StoreReturningPlayer(
            kaito, {{"username", "Kaito"},
                    {"level", 3},
                    {"carId", "Tengu"},
                    {"cars", {{"Tengu", {{"carId", "Tengu"}, {"visualStageIndex", 2}, {"liveryIndexPos", 1}}}}}});
        kaito.Set("garageData", kaitoGarage.dump(2));
        GoToMainMenu(kaito);
        kaito.WaitUntil("the login", [&kaito] { return kaito.Get("userplayfabid").is_string(); });
        kaito.Quit();
    }
    const auto [kaitoTicket, kaitoId] = AccountOf("kaito");

    // Two players whose uploads are hostile: markup, control characters, a huge name, wrong types, unknown cars and
    // props, a layout of five thousand entries; and one whose upload is cut off.
    json hostileProps = json::array();
    for (int entry = 0; entry < 5000; ++entry)
        hostileProps.push_back(entry % 3 == 0   ? Prop("prop_moon", 1, 1)
                               : entry % 3 == 1 ? json{{"objectId", "prop_sofa"}, {"position", "here"}}
                                                : Prop("prop_palm", 900, 1e30f));
    hostileProps.push_back(Prop("prop_tool_chest", -6, 4));
    hostileProps.push_back(Prop("prop_tyre_stack", 6, 4));
    const json hostile = {{"username", "[b]Oni[/b] [PLAYER NAME]\x01\x07\n" + std::string(3000, 'x')},
                          {"level", "ninety"},
                          {"carId", "AkumaGT"},
                          {"avatarGender", 7},
                          {"avatarHead", "<script>"},
                          {"cars",
                           {{"AkumaGT", {{"carId", "AkumaGT"}, {"visualStageIndex", 99}, {"liveryIndexPos", -4}}},
                            {"NoSuchCar", {{"visualStageIndex", 1}}},
                            {"Tengu", "oops"}}}};
    const json hostileGarage = {{"garageSizeId", 99}, {"placedObjects", hostileProps}, {"counter", "many"}};
    const auto [oniTicket, oniId] = Uploader("oni", hostile.dump(), hostileGarage.dump());
    const auto [cutTicket, cutId] =
        Uploader("cut", R"({"username": "Cut", "carId": "NoSuchCar", "cars": {"Ten)", R"({"placedObjects": [{"obj)");
    http.Call("UpdateUserTitleDisplayName", {{"DisplayName", "Cut"}}, cutTicket);

    // Two more friends, so that the lot is full.
    const auto car = [](const std::string& id, int kit, int livery) {
        return json{{"carId", id},
                    {"cars", {{id, {{"carId", id}, {"visualStageIndex", kit}, {"liveryIndexPos", livery}}}}}};
    };
    json mei = car("AkumaGT", 1, 2);
    mei["username"] = "Mei";
    json sora = car("Ryujin", 2, 0);
    sora["username"] = "Sora";
    const auto [meiTicket, meiId] = Uploader("mei", mei.dump(), "{}");
    const auto [soraTicket, soraId] = Uploader("sora", sora.dump(), "{}");

    // Rin, on a device of their own, with a garage of two props.
    const json rinGarage = Layout({Prop("prop_workbench", -6, 4), Prop("prop_oil_drums", 6, 4)});
    const auto [rinTicket, rinId] = AccountOf("rin");
    Befriend(meiTicket, meiId, rinTicket, rinId);
    Befriend(oniTicket, oniId, rinTicket, rinId);
    Befriend(rinTicket, rinId, kaitoTicket, kaitoId);
    Befriend(cutTicket, cutId, rinTicket, rinId);
    Befriend(soraTicket, soraId, rinTicket, rinId);

    GameClient game(Device("rin"));
    StoreReturningPlayer(game, {{"username", "Rin"}});
    game.Set("garageData", rinGarage.dump(2));
    GoToMainMenu(game);
    game.WaitUntil("the login", [&game] { return game.Get("userplayfabid").is_string(); });
    game.Tap("MenuSocial");
    ArriveAt(game, "SocialAvatar");
    game.Tap("ShowSocialFriendlist");
    ArriveAt(game, "SocialFriendlist");
    game.WaitUntil("the list", [&game] { return game.CanTap("ButtonProfileInfo"); });

    // Kaito's Tengu stands in its bay, in the kit and livery Kaito left it in (the screenshot shows them).
    Select(game, kaitoId);
    EXPECT_FALSE(ParkedCars(game).empty());
    game.Shot("parking_lot.png");

    // A tap on a parked car in view selects its driver in the list.
    for (const std::string& bay : ParkedCars(game)) {
        game.Tap(bay);
        game.Wait(0.5);
        EXPECT_THAT(game.TextOf("PlayerId"),
                    testing::AnyOf("ID : #" + kaitoId, "ID : #" + oniId, "ID : #" + meiId, "ID : #" + soraId));
    }
    // The middle of the row, for a look along it.
    Select(game, meiId);
    game.Shot("parking_lot_row.png");

    // The orbit view goes all round the car, with the list out of the way; the back key ends it first.
    Select(game, kaitoId);
    game.Tap("ShowOrbitalCamView");
    game.Wait(0.5);
    EXPECT_FALSE(game.CanTap("ButtonSocialGarage"));
    game.Drag(900, 400, 500, 380, 20);
    game.Wait(0.8);
    game.Shot("parking_lot_orbit.png");
    game.PressKey("Escape");
    game.Wait(0.5);
    EXPECT_EQ(game.Status().menu, "SocialFriendlist");
    EXPECT_TRUE(game.CanTap("ButtonSocialGarage"));

    // The visit: Kaito's car and four props; Rin's own layout is untouched.
    game.Tap("ButtonSocialGarage");
    ArriveAt(game, "SocialGarage");
    EXPECT_EQ(game.TextOf("Owner"), "Kaito");
    EXPECT_EQ(game.TextOf("CarName"), "Tengu");
    EXPECT_EQ(game.TextOf("PropCount"), "4 props");
    EXPECT_EQ(json::parse(game.Get("garageData").get<std::string>()), rinGarage);
    game.Shot("friend_garage.png");
    game.Tap("CloseSocialGarage");
    ArriveAt(game, "SocialFriendlist");

    // The hostile friends' bays and visits show what is valid, as text.
    Select(game, oniId);
    game.Tap("ButtonSocialGarage");
    ArriveAt(game, "SocialGarage");
    EXPECT_EQ(game.TextOf("Owner").substr(0, 24), "[b]Oni[/b] [PLAYER NAME]");
    EXPECT_EQ(game.TextOf("CarName"), "Akuma GT");
    EXPECT_EQ(game.TextOf("PropCount"), "2 props");
    game.PressKey("Escape");
    ArriveAt(game, "SocialFriendlist");
    Select(game, cutId);
    game.Tap("ShowOrbitalCamView");
    game.Wait(0.5);
    EXPECT_TRUE(game.CanTap("ButtonSocialGarage")) << "an empty bay has no orbit view";
    game.Tap("ButtonSocialGarage");
    ArriveAt(game, "SocialGarage");
    EXPECT_EQ(game.TextOf("CarName"), "No car in the garage");
    EXPECT_EQ(game.TextOf("PropCount"), "0 props");
    game.Tap("CloseSocialGarage");
    ArriveAt(game, "SocialFriendlist");
    game.PressKey("Escape");
    ArriveAt(game, "Menu");
    EXPECT_EQ(game.Status().errors, 0);

    // What goes to the cloud at quit is Rin's own garage.
    EXPECT_EQ(json::parse(game.Get("garageData").get<std::string>()), rinGarage);
    game.Quit();
    const json cloud = http.Call("GetUserData", json::object(), rinTicket).Data()["Data"];
    ASSERT_TRUE(cloud.contains("PlayerGarageData"));
    EXPECT_EQ(json::parse(cloud["PlayerGarageData"]["Value"].get<std::string>()), rinGarage);
}

} // namespace
} // namespace torvask
