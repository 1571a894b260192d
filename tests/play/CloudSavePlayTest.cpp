// Several devices, each a game with a data folder of its own, on one of our servers: the cloud copy of a record is
// carried from one device to another, and is never overwritten by a record that did not come from it.
#include "bot/Steps.h"
#include "client/BackendClient.h"
#include "client/BrokenServer.h"
#include "client/FaultyProxy.h"
#include "client/ServerProcess.h"

#include <gmock/gmock.h>

namespace torvask {
namespace {

using nlohmann::json;

const json garage = {{"garageSizeId", 1},
                     {"placedObjects",
                      {{{"index", 0},
                        {"objectId", "prop_neon_sign"},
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

    /// From launch, as a returning player, to the account panel.
    static void OpenAccountPanel(GameClient& game)
    {
        GoToMainMenu(game);
        game.Tap("MenuProfile");
        ArriveAt(game, "Profile");
        game.Tap("TabAccount");
    }

    static void Fill(GameClient& game, const std::string& field, const std::string& text)
    {
        game.Tap(field);
        for (int count = 0; count < 30; ++count)
            game.PressKey("Backspace");
        game.Type(text);
    }

    /// Taps the button and waits for the panel to say that, in its status line or its toast. (The line may be emptied
    /// early by an earlier message's clearing, as the panel's own rule has it.)
    static void Expect(GameClient& game, const std::string& button, const std::string& message)
    {
        game.Tap(button);
        game.WaitUntil(
            "the message \"" + message + "\"",
            [&] {
                return std::ranges::any_of(game.Widgets(),
                                           [&](const SeenWidget& widget) { return widget.text == message; });
            },
            300);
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

// A device with its data cleared whose start-up read of the cloud copy fails, or answers only after the start-up has
// stopped waiting, begins a new game, and its quit leaves the account's copy as it was.
TEST_F(CloudSave, AStartUpReadThatFailsOrComesTooLateLeavesTheCopyAlone)
{
    PlayAndQuitOnline("phone");
    const auto [ticket, id] = AccountOf("phone");
    const json before = CloudCopy(ticket);
    for (const FaultyProxy::Fault fault : {FaultyProxy::Fault::Refuse, FaultyProxy::Fault::Hold}) {
        SCOPED_TRACE(fault == FaultyProxy::Fault::Refuse ? "refused" : "too late");
        FaultyProxy proxy(server.Url(), "GetUserData", fault, std::chrono::seconds(15));
        ClientOptions options;
        options.environment = {"TORVASK_BACKEND_URL=" + proxy.Url(), "TORVASK_DEVICE_ID=phone"};
        GameClient cleared(options);
        cleared.WaitForMenu("Policy", 60);
        EXPECT_NE(cleared.Record()["credit"], 43210); // a new game's
        Consent(cleared);
        cleared.Wait(2);
        cleared.Quit();
        EXPECT_EQ(CloudCopy(ticket), before);
    }
}

TEST_F(CloudSave, TheAccountPanelRegistersLogsInAndLinksAndEachLoginAdoptsThatAccountsCopy)
{
    GameClient phone(Device("phone", {"TORVASK_GOOGLE_SIGNIN=success:kai"}));
    StoreReturningPlayer(phone, {{"credit", 43210}, {"username", "Rin"}});
    phone.Set("garageData", garage.dump(2));
    OpenAccountPanel(phone);
    phone.Tap("ShowRegisterField");
    Expect(phone, "Register", "Invalid Email Address");
    Fill(phone, "EmailReg", "rin@example.com");
    Expect(phone, "Register", "Required Field Are Empty");
    Fill(phone, "UsernameReg", "rin_1");
    Fill(phone, "Password1", "seven77");
    Fill(phone, "Password2", "seven77");
    Expect(phone, "Register", "Username contains invalid characters.");
    Fill(phone, "UsernameReg", "Rin1");
    Expect(phone, "Register", "Password must at least 8 character length");
    Fill(phone, "Password1", "eight888");
    Fill(phone, "Password2", "eight889");
    Expect(phone, "Register", "Password Not Match !");
    Fill(phone, "Password2", "eight888");
    EXPECT_THAT(phone.TextOf("Password2"), testing::Not(testing::HasSubstr("eight")));
    Expect(phone, "Register", "Registration Successfull");
    phone.WaitUntil("the registered record", [&phone] { return phone.Record()["doneRegister"] == true; });
    EXPECT_EQ(phone.Record()["email"], "rin@example.com");
    EXPECT_EQ(phone.Record()["username"], "Rin1");

    // Linking the game service's identity to this account, from the account page. The back key leads from a page
    // to the panel's main page, and from there to the main menu (once the message's toast, which takes it first, is
    // gone).
    phone.Wait(4);
    phone.PressKey("Escape");
    phone.WaitUntil("the main page", [&phone] { return phone.CanTap("ShowProfile"); });
    EXPECT_EQ(phone.Status().menu, "Profile");
    phone.Tap("ShowProfile");
    Expect(phone, "GoogleLink", "Google Link Success");
    EXPECT_EQ(phone.TextOf("googleLabel"), "Google Linked");
    phone.Wait(4);
    phone.PressKey("Escape");
    phone.WaitUntil("the main page", [&phone] { return phone.CanTap("ShowLoginField"); });
    phone.PressKey("Escape");
    phone.WaitForMenu("Menu");
    phone.Quit();

    // Another device with a game of its own logs in by e-mail: it takes the account's record and garage, and its
    // own record never reaches the account.
    GameClient tablet(Device("tablet"));
    StoreReturningPlayer(tablet, {{"credit", 111}, {"username", "Other"}});
    OpenAccountPanel(tablet);
    tablet.Tap("ShowLoginField");
    tablet.Ask("device", {{"online", false}});
    Expect(tablet, "Login", "Couldnt Reach The Server");
    tablet.Ask("device", {{"online", true}});
    Expect(tablet, "Login", "Required Field Are Empty");
    Fill(tablet, "IdLog", "rin@example.com");
    Fill(tablet, "PasswordLog", "wrong-password");
    Expect(tablet, "Login", "The user name, e-mail address or password is wrong.");
    // The recovery form sends its mail request for the address typed there.
    tablet.Tap("ShowResetPasswordField");
    Fill(tablet, "ResetEmail", "rin@example.com");
    Expect(tablet, "ResetPassword", "Password Reset Mail Sent !");
    tablet.Tap("BackLoginPanel");
    tablet.Tap("ShowLoginField");
    Fill(tablet, "PasswordLog", "eight888");
    Expect(tablet, "Login", "Login Succesfull !\n Welcome, Rin1");
    tablet.WaitUntil("the account's record", [&tablet] { return tablet.Record()["credit"] == 43210; });
    EXPECT_EQ(json::parse(tablet.Get("garageData").get<std::string>()), garage);
    tablet.Quit();
    const auto [ticket, id] = AccountOf("phone");
    const json copy = CloudCopy(ticket);
    EXPECT_EQ(json::parse(copy["PlayerGameData"]["Value"].get<std::string>())["credit"], 43210);
    EXPECT_EQ(json::parse(copy["PlayerGarageData"]["Value"].get<std::string>()), garage);

    // A third device logs in through the game service in the panel, and adopts that account's copy too.
    GameClient third(Device("third", {"TORVASK_GOOGLE_SIGNIN=success:kai"}));
    StoreReturningPlayer(third, {{"credit", 7}});
    OpenAccountPanel(third);
    Expect(third, "GoogleLogin", "Signed In as " + id);
    third.WaitUntil("the account's record", [&third] { return third.Record()["credit"] == 43210; });
}

// A server that is down, says nothing for 30 s, hangs up in the middle of a request or answers garbage: the panel says
// so, the game goes on and quits, and the record is as it was.
TEST_F(CloudSave, ABrokenServerCostsThePlayerNothing)
{
    struct Case {
        const char* what;
        std::optional<BrokenServer::Answer> answer;
    };
    for (const Case& test :
         {Case{"down", std::nullopt}, Case{"garbage", BrokenServer::Answer::Garbage},
          Case{"hanging up", BrokenServer::Answer::HangUp}, Case{"silent for 30 s", BrokenServer::Answer::Silence}}) {
        SCOPED_TRACE(test.what);
        std::optional<BrokenServer> broken;
        if (test.answer)
            broken.emplace(*test.answer, std::chrono::seconds(30));
        ClientOptions options;
        options.environment = {"TORVASK_BACKEND_URL=" + (broken ? broken->Url() : "http://127.0.0.1:1"),
                               "TORVASK_DEVICE_ID=phone"};
        GameClient game(options);
        StoreReturningPlayer(game, {{"credit", 4321}, {"username", "Rin"}});
        OpenAccountPanel(game);
        game.Tap("ShowLoginField");
        Fill(game, "IdLog", "rin@example.com");
        Fill(game, "PasswordLog", "eight888");
        game.Tap("Login");
        game.WaitUntil(
            "a message", [&game] { return !game.TextOf("DebugLabel").empty(); }, 90);
        EXPECT_THAT(game.TextOf("DebugLabel"), testing::Not(testing::HasSubstr("Succesfull")));
        EXPECT_EQ(game.Status().errors, 0);
        game.Quit();
        game.Relaunch();
        EXPECT_EQ(game.StoredRecord()["credit"], 4321);
        EXPECT_EQ(game.StoredRecord()["username"], "Rin");
    }
}

} // namespace
} // namespace torvask
