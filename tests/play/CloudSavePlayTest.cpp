// Several devices, each a game with a data folder of its own, on one of our servers: the cloud copy of a record is
// carried from one device to another, and is never overwritten by a record that did not come from it.
#include "bot/Steps.h"
#include "client/BackendClient.h"
#include "client/ServerProcess.h"

#include <gmock/gmock.h>

namespace torvask {
namespace {

using nlohmann::json;

const json garage = {{"garageSizeId", 1},
                     {"placedObjects",
                      {{{"index", 0},
                        {"objectId", "neon_sign"},
                        {"position", {{"x", 1.5}, {"y", 0}, {"z", -2}}},
                        {"rotation", {{"x", 0}, {"y", 90}, {"z", 0}}}}}},
                     {"counter", 1}};

class CloudSave : public testing::Test {
protected:
    /// A device of that name, reaching our server; `more` are further variables.
    ClientOptions Device(const std::string& name, std::vector<std::string> more = {})
    {
        ClientOptions options;
        options.environment = {"TORVASK_BACKEND_URL=" + server.Url(), "TORVASK_DEVICE_ID=" + name};
        options.environment.insert(options.environment.end(), more.begin(), more.end());
        return options;
    }

    /// A session on the account that the device logs in to, straight on the server.
    std::pair<std::string, std::string> AccountOf(const std::string& device)
    {
        const BackendReply reply = http.Call(
            "LoginWithAndroidDeviceID", {{"TitleId", "T0RV1"}, {"AndroidDeviceId", device}, {"CreateAccount", true}});
        return {reply.Data()["SessionTicket"], reply.Data()["PlayFabId"]};
    }

    json CloudCopy(const std::string& ticket)
    {
        return http.Call("GetUserData", json::object(), ticket).Data()["Data"];
    }

    /// A returning player with money and a garage, who plays on the first device and quits online.
    std::string PlayAndQuitOnline(const std::string& device)
    {
        GameClient game(Device(device));
        StoreReturningPlayer(game, {{"credit", 43210}, {"username", "Rin"}});
        game.Set("garageData", garage.dump(2));
        GoToMainMenu(game);
        game.WaitUntil("the login", [&game] { return game.Get("userplayfabid").is_string(); });
        const std::string id = game.Get("userplayfabid");
        game.Quit();
        return id;
    }

    /// At the consent screen of a fresh device: the retrieve panel, then the provider's button.
    static void RetrieveAtConsent(GameClient& game, const std::string& button)
    {
        game.WaitForMenu("Policy");
        game.WaitUntil("the login", [&game] { return game.Get("userplayfabid").is_string(); });
        game.Tap("ShowRetrieveAccountPanel");
        game.Tap(button);
    }

    TempFolder serverData;
    ServerProcess server{serverData.Path(), {"--test-identities"}};
    BackendClient http{server.Url()};
};

TEST_F(CloudSave, AFreshDeviceRetrievesTheAccountThroughAnOutsideSignInWithItsRecordAndGarage)
{
    const std::string id = PlayAndQuitOnline("phone");
    const auto [ticket, sameId] = AccountOf("phone");
    ASSERT_EQ(sameId, id);
    const json uploaded = CloudCopy(ticket);
    ASSERT_TRUE(uploaded.contains("PlayerGameData"));
    EXPECT_EQ(json::parse(uploaded["PlayerGameData"]["Value"].get<std::string>())["credit"], 43210);
    // With no garage editor open, the stored layout is the one that goes up.
    EXPECT_EQ(json::parse(uploaded["PlayerGarageData"]["Value"].get<std::string>()), garage);
    ASSERT_EQ(http.Call("LinkFacebookAccount", {{"AccessToken", "test:rin"}}, ticket).status, 200);

    GameClient tablet(Device("tablet", {"TORVASK_FACEBOOK_SIGNIN=success:rin"}));
    RetrieveAtConsent(tablet, "LoginFacebook");
    tablet.WaitForText("Success Retrieving Account Data");
    EXPECT_EQ(tablet.Record()["credit"], 43210);
    EXPECT_EQ(tablet.Record()["username"], "Rin");
    EXPECT_EQ(json::parse(tablet.Get("garageData").get<std::string>()), garage);
    Consent(tablet);
    tablet.Quit();

    // The device moved onto the retrieved account: its next start logs in there, and its quit uploads there.
    tablet.Relaunch();
    tablet.WaitUntil("the login", [&tablet, &id] { return tablet.Get("userplayfabid") == id; });
    EXPECT_EQ(tablet.Record()["credit"], 43210);
}

TEST_F(CloudSave, NoUploadReachesACopyThatWasNotLoaded)
{
    const std::string id = PlayAndQuitOnline("phone");
    const auto [ticket, sameId] = AccountOf("phone");
    const json before = CloudCopy(ticket);

    // The same device with its data cleared starts offline: the game makes a new record, and the next online
    // start and quit leave the account's copy alone.
    GameClient cleared(Device("phone"));
    cleared.Ask("device", {{"online", false}});
    cleared.WaitForMenu("Policy");
    Consent(cleared);
    cleared.Ask("device", {{"online", true}});
    cleared.Quit();
    cleared.Relaunch();
    cleared.WaitUntil("the login", [&cleared, &id] { return cleared.Get("userplayfabid") == id; });
    cleared.Wait(3);
    cleared.Quit();
    EXPECT_EQ(CloudCopy(ticket), before);

    // A retrieval whose account has no record in the cloud fails, and its session gets nothing of this device's.
    const auto [emptyTicket, emptyId] = AccountOf("old-phone");
    ASSERT_EQ(http.Call("LinkGoogleAccount", {{"ServerAuthCode", "test:kai"}}, emptyTicket).status, 200);
    GameClient tablet(Device("tablet", {"TORVASK_GOOGLE_SIGNIN=success:kai"}));
    RetrieveAtConsent(tablet, "LoginGoogle");
    tablet.WaitForText("Failed Retrieving Account Data");
    tablet.Quit();
    EXPECT_EQ(CloudCopy(emptyTicket), json::object());
}

} // namespace
} // namespace torvask
