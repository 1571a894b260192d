// The back end's client against our own server, and against servers that are down, slow, cut off or talk garbage.
#include "platform/Backend.h"
#include "client/TempFolder.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace torvask {
namespace {

using nlohmann::json;

/// Answers each connection as told, on a port of its own.
class BrokenServer {
public:
    enum class Answer { Garbage, Silence, HangUp };

    explicit BrokenServer(Answer answer) : answer(answer)
    {
        listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(listener, 8);
        socklen_t size = sizeof address;
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
        thread = std::jthread([this](std::stop_token stop) { Serve(stop); });
    }
    ~BrokenServer()
    {
        thread.request_stop();
        shutdown(listener, SHUT_RDWR);
        close(listener);
    }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port); }

private:
    void Serve(std::stop_token stop)
    {
        while (!stop.stop_requested()) {
            const int connection = accept(listener, nullptr, nullptr);
            if (connection < 0)
                return;
            char request[4096];
            [[maybe_unused]] const auto ignored = read(connection, request, sizeof request);
            if (answer == Answer::Garbage) {
                const std::string reply = "HTTP/1.1 200 OK\r\nContent-Length: 9\r\nConnection: close\r\n\r\n<html>:-(";
                [[maybe_unused]] const auto sent = write(connection, reply.data(), reply.size());
            }
            if (answer == Answer::Silence)
                for (int wait = 0; wait < 100 && !stop.stop_requested(); ++wait)
                    std::this_thread::sleep_for(std::chrono::milliseconds(50));
            close(connection);
        }
    }

    Answer answer;
    int listener = -1;
    std::uint16_t port = 0;
    std::jthread thread;
};

/// Delivers until the reply has come, for at most five seconds.
BackendResult Ask(Backend& client, const std::string& operation, const json& body)
{
    std::optional<BackendResult> result;
    client.Call(operation, body, [&result](const BackendResult& reply) { result = reply; });
    EXPECT_FALSE(result) << "a reply must never come inside the call";
    for (int frame = 0; frame < 500 && !result; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        client.Deliver();
    }
    return result.value_or(BackendResult{});
}

TEST(Backend, OurOwnServerRunsInTheDataFolderAndTheSessionFollowsTheLogin)
{
    const TempFolder folder;
    Backend client({}, folder.Path());
    EXPECT_TRUE(client.StartError().empty());
    EXPECT_FALSE(client.HasSession());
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
    EXPECT_TRUE(client.Finish(std::chrono::seconds(3)));
    EXPECT_TRUE(saved);
}

TEST(Backend, AServerThatIsDownSlowCutOffOrTalksGarbageGivesAnErrorObject)
{
    const TempFolder folder;
    struct Case {
        const char* what;
        std::optional<BrokenServer::Answer> answer;
        const char* error;
    };
    for (const Case& test :
         {Case{"down", std::nullopt, "ConnectionFailed"}, Case{"garbage", BrokenServer::Answer::Garbage, "BadReply"},
          Case{"cut off", BrokenServer::Answer::HangUp, "ConnectionFailed"},
          Case{"slow", BrokenServer::Answer::Silence, "ConnectionFailed"}}) {
        SCOPED_TRACE(test.what);
        std::optional<BrokenServer> server;
        if (test.answer)
            server.emplace(*test.answer);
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
    Backend client({.url = silent.Url(), .timeoutSeconds = 30}, folder.Path());
    client.Call("UpdateUserData", json::object(), {});
    const auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(client.Finish(std::chrono::milliseconds(300)));
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
}

} // namespace
} // namespace torvask
