// The back end's client against our own server, and against servers that are down, slow, cut off or talk garbage.
#include "platform/Backend.h"
#include "client/BrokenServer.h"
#include "client/TempFolder.h"

#include <gmock/gmock.h>
#include <thread>

namespace torvask {
namespace {

using nlohmann::json;

/// Delivers until the reply has come, for at most five seconds.
BackendResult Ask(Backend& client, const std::string& operation, const json& body)
{
    // Stays empty until the reply is delivered, which lets the checks below tell "no reply yet"
    // from a reply that reports an error.
    std::optional<BackendResult> result;
    client.Call(operation, body, [&result](const BackendResult& reply) { result = reply; });
    EXPECT_FALSE(result) << "a reply must never come inside the call";
    for (int frame = 0; frame < 500 && !result; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        client.Deliver();
    }
    // When the time runs out, the caller gets a default-built result and fails in its own checks;
    // value() on the empty optional would throw instead.
    return result.value_or(BackendResult{});
}

TEST(Backend, OurOwnServerRunsInTheDataFolderAndTheSessionFollowsTheLogin)
{
    const TempFolder folder;
    // With empty settings there is no address to call, so the client starts our own server, which
    // keeps its database in the given folder.
    Backend client({}, folder.Path());
    EXPECT_TRUE(client.StartError().empty());
    EXPECT_FALSE(client.HasSession());
    // The same call is refused before the login and succeeds after it. No ticket is passed here
    // either time, so the client itself must keep the session from the login reply and send it
    // along.
    EXPECT_EQ(Ask(client, "GetUserData", json::object()).ErrorName(), "NotAuthenticated");

    const BackendResult login = Ask(client, "LoginWithCustomID", {{"CustomId", "device"}, {"CreateAccount", true}});
    ASSERT_TRUE(login.ok) << login.error.dump();
    EXPECT_TRUE(client.HasSession());
    EXPECT_TRUE(Ask(client, "UpdateUserData", {{"Data", {{"PlayerGameData", "saved"}}}}).ok);
    EXPECT_EQ(Ask(client, "GetUserData", json::object()).data["Data"]["PlayerGameData"]["Value"], "saved");
    EXPECT_TRUE(std::filesystem::exists(folder.File("backend.sqlite")));

    // The quit upload: queued, then waited for, within its bound.
    bool saved = false;
    client.Call("UpdateUserData", {{"Data", {{"PlayerGameData", "at quit"}}}},
                [&saved](const BackendResult& reply) { saved = reply.ok; });
    // Nothing calls Deliver between the upload and the check of saved, so Finish must run the
    // waiting callback itself before it returns true.
    EXPECT_TRUE(client.Finish(std::chrono::seconds(3)));
    EXPECT_TRUE(saved);
}

TEST(Backend, AServerThatIsDownSlowCutOffOrTalksGarbageGivesAnErrorObject)
{
    const TempFolder folder;
    struct Case {
        const char* what;
        // No answer means that no server is started, and the client is pointed at port 1, where
        // nothing is expected to listen.
        std::optional<BrokenServer::Answer> answer;
        const char* error;
    };
    // Only garbage gives BadReply, because there a reply did arrive but could not be read. A
    // refused, dropped or timed-out connection is ConnectionFailed in each case.
    for (const Case& test :
         {Case{"down", std::nullopt, "ConnectionFailed"}, Case{"garbage", BrokenServer::Answer::Garbage, "BadReply"},
          Case{"cut off", BrokenServer::Answer::HangUp, "ConnectionFailed"},
          Case{"slow", BrokenServer::Answer::Silence, "ConnectionFailed"}}) {
        SCOPED_TRACE(test.what);
        std::optional<BrokenServer> server;
        if (test.answer)
            server.emplace(*test.answer);
        // The timeout of one second has to stay below the five seconds that Ask waits, or the
        // silent server would end as a missing reply instead of ConnectionFailed.
        BackendSettings settings{.url = server ? server->Url() : "http://127.0.0.1:1", .timeoutSeconds = 1};
        Backend client(settings, folder.Path());
        const BackendResult result = Ask(client, "LoginWithCustomID", {{"CustomId", "device"}});
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.ErrorName(), test.error);
        EXPECT_FALSE(result.ErrorMessage().empty());
        EXPECT_FALSE(client.HasSession());
    }

    // At quit, a server that does not answer holds the game no longer than the bound.
    BrokenServer silent(BrokenServer::Answer::Silence);
    // The request alone could last 30 seconds, so returning within two shows that Finish obeys its
    // own 300 ms bound and not the request's timeout.
    Backend client({.url = silent.Url(), .timeoutSeconds = 30}, folder.Path());
    client.Call("UpdateUserData", json::object(), {});
    const auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(client.Finish(std::chrono::milliseconds(300)));
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
}

} // namespace
} // namespace torvask
