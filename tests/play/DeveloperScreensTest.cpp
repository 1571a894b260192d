// The back-end test screens that a development build opens with F9, on a server that offers their functions.
#include "bot/Steps.h"
#include "client/BackendClient.h"
#include "client/ServerProcess.h"

#include <gmock/gmock.h>

namespace torvask {
namespace {

using nlohmann::json;
using testing::HasSubstr;

// The test plays one account through the game and checks the outcome over HTTP with a separate
// client on the same server. Device ids join the two sides: the game runs as "dev", so a login as
// "dev" gives a ticket for the game's own player, while "other" is the second account that the
// conversation needs.
TEST(DeveloperScreens, SaveAPlayersTextPlayTheClickGameAndTalkToAnotherPlayer)
{
    // Declared before the server, so the folder is destroyed after the process that was started on
    // it.
    TempFolder serverData;
    ServerProcess server(serverData.Path(), {"--test-functions"});
    BackendClient http(server.Url());
    // An unknown device gets a new account and a known one its old account again, which the second
    // login as "dev" relies on. The pair holds the ticket first and then the player's id.
    const auto login = [&http](const std::string& device) {
        const BackendReply reply = http.Call(
            "LoginWithAndroidDeviceID", {{"TitleId", "T0RV1"}, {"AndroidDeviceId", device}, {"CreateAccount", true}});
        return std::pair<std::string, std::string>{reply.Data()["SessionTicket"], reply.Data()["PlayFabId"]};
    };
    const auto [otherTicket, otherId] = login("other");

    GameClient game(ClientOptions{.environment = {"TORVASK_BACKEND_URL=" + server.Url(), "TORVASK_DEVICE_ID=dev"}});
    StoreReturningPlayer(game, {{"username", "Rin"}});
    GoToMainMenu(game);
    // Until the login is through, the key holds no string, and the conversion to a string below
    // would throw.
    game.WaitUntil("the login", [&game] { return game.Get("userplayfabid").is_string(); });
    const std::string id = game.Get("userplayfabid");

    game.PressKey("F9");
    game.WaitForText("No Var A Data");
    EXPECT_EQ(game.TextOf("IdLabel"), "Player ID : " + id);
    game.Tap("VarAField");
    game.Type("hello there");
    game.Tap("SaveVarA");
    game.WaitForText("Succes Save Data");
    const auto [ticket, sameId] = login("dev");
    ASSERT_EQ(sameId, id);
    // Read back from the server with a ticket of its own, so the text on the screen alone cannot
    // pass the test.
    EXPECT_EQ(http.Call("GetUserData", json::object(), ticket).Data()["Data"]["Var A"]["Value"], "hello there");

    // Ten seconds of taps, and the board shows the score.
    game.Tap("TabClickGame");
    game.Tap("StartClick");
    for (int tap = 0; tap < 7; ++tap)
        game.Tap("ClickArea");
    // The seven taps above must all count. The limit leaves room for the ten-second round to run
    // out first.
    game.WaitForText(id + " = 7", 20);
    EXPECT_FALSE(game.CanTap("ClickArea"));

    // A conversation with another player: what is sent is stored, read by the sender and not yet by the other.
    game.Tap("TabLogin");
    game.Tap("ChatWithField");
    game.Type(otherId);
    game.Tap("OpenChat");
    game.WaitUntil("the conversation",
                   [&game] { return game.TextOf("ChatHeader").find("chat-") != std::string::npos; });
    game.Tap("MessageField");
    game.Type("race me at midnight");
    game.Tap("SendMessage");
    game.WaitForText("race me at midnight");
    // The other player asks with its own ticket and names the game's player as the friend.
    // DataMessage is a string that itself holds JSON, hence the second parse.
    const json opened =
        http.Call("ExecuteCloudScript",
                  {{"FunctionName", "MessagePlayer"}, {"FunctionParameter", {{"FriendPlayFabId", id}}}}, otherTicket)
            .Data()["FunctionResult"];
    const json message = json::parse(opened["DataMessage"].get<std::string>())["MessageContent"]["Message0"];
    EXPECT_EQ(message["Message"], "race me at midnight");
    EXPECT_EQ(message["ReadData"],
              json({{"Player1Id", id}, {"Player1Read", true}, {"Player2Id", otherId}, {"Player2Read", false}}));

    game.Tap("CloseBackendTests");
    game.WaitUntil("the screens to close", [&game] { return !game.CanTap("TabLogin"); });
    EXPECT_EQ(game.Status().errors, 0);
}

// The designer-data tool asks our server for each of its five tables, again at each press.
TEST(DeveloperScreens, TheDesignerTablesButtonAsksForEachTable)
{
    TempFolder serverData;
    ServerProcess server(serverData.Path(), {"--test-functions"});
    GameClient game(ClientOptions{.environment = {"TORVASK_BACKEND_URL=" + server.Url(), "TORVASK_DEVICE_ID=dev"}});
    StoreReturningPlayer(game, {{"username", "Rin"}});
    GoToMainMenu(game);
    // Counts over the whole log so far, so the figure grows from press to press: 5 after the first
    // and 10 after the second.
    const auto asked = [&game] {
        const std::string log = game.Log();
        int count = 0;
        for (auto at = log.find("Retrieving all data from the Cloud."); at != std::string::npos;
             at = log.find("Retrieving all data from the Cloud.", at + 1))
            ++count;
        return count;
    };
    game.PressKey("F9");
    game.Tap("MirrorDesignerData");
    game.WaitForText("Asked for 5 designer tables");
    EXPECT_EQ(asked(), 5);
    game.Tap("MirrorDesignerData");
    // The text on the screen is there since the first press and could not show that the second was
    // handled, so a fixed time passes instead.
    game.Wait(0.5);
    EXPECT_EQ(asked(), 10);
    EXPECT_EQ(game.Status().errors, 0) << game.Log();
}

} // namespace
} // namespace torvask
