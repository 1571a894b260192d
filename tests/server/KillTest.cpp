// The server process killed with SIGKILL at random moments under load: what it acknowledged is still there after it
// comes back, and the database passes its integrity check.
#include "Database.h"
#include "client/BackendClient.h"
#include "client/ServerProcess.h"
#include "client/TempFolder.h"

#include <atomic>
#include <cstdlib>
#include <gmock/gmock.h>
#include <random>
#include <thread>

namespace torvask {
namespace {

using nlohmann::json;

constexpr int writers = 4;

/// What one writer has been told: the newest counter acknowledged, and the newest one sent.
struct Writer {
    std::string device;
    std::atomic<long> acknowledged{0};
    std::atomic<long> sent{0};
};

std::string Ticket(BackendClient& client, const std::string& device)
{
    const BackendReply reply = client.Call(
        "LoginWithAndroidDeviceID", {{"TitleId", "T0RV1"}, {"AndroidDeviceId", device}, {"CreateAccount", true}});
    return reply.status == 200 ? reply.Data().value("SessionTicket", "") : "";
}

void Load(const std::string& url, Writer& writer, std::atomic<bool>& stop)
{
    BackendClient client(url);
    const std::string ticket = Ticket(client, writer.device);
    while (!stop && !ticket.empty()) {
        const long next = writer.sent + 1;
        writer.sent = next;
        const json save = {{"Data", {{"PlayerGameData", std::to_string(next)}, {"Pad", std::string(4000, 'p')}}},
                           {"Permission", "Public"}};
        const BackendReply reply = client.Call("UpdateUserData", save, ticket);
        if (reply.status != 200)
            return;
        writer.acknowledged = next;
        client.Call("GetUserData", json::object(), ticket);
    }
}

std::string IntegrityOf(const std::string& file)
{
    backend::Database database(file);
    backend::Statement& check = database.Prepare("PRAGMA integrity_check");
    check.Bind();
    return check.Step() ? check.Text(0) : "no answer";
}

TEST(ServerKills, KeepEveryAcknowledgedWriteAndASoundDatabase)
{
    const int kills = std::getenv("TORVASK_SERVER_KILLS") ? std::atoi(std::getenv("TORVASK_SERVER_KILLS")) : 100;
    const TempFolder folder;
    std::mt19937 random(20261229);
    Writer load[writers];
    for (int i = 0; i < writers; ++i)
        load[i].device = "device-" + std::to_string(i);
    std::vector<std::pair<std::string, std::string>> accounts; // custom id and player id of acknowledged creations

    for (int round = 0; round < kills; ++round) {
        SCOPED_TRACE("kill " + std::to_string(round));
        {
            ServerProcess server(folder.Path(), {"--threads", "4"});
            BackendClient checker(server.Url());
            for (Writer& writer : load) {
                // The stored counter is the acknowledged one, or the one in flight when the server died.
                const BackendReply stored = checker.Call("GetUserData", json::object(), Ticket(checker, writer.device));
                const json& data = stored.Data()["Data"];
                const long value =
                    data.contains("PlayerGameData") ? std::stol(data["PlayerGameData"]["Value"].get<std::string>()) : 0;
                ASSERT_GE(value, writer.acknowledged.load()) << writer.device;
                ASSERT_LE(value, writer.sent.load()) << writer.device;
                writer.acknowledged = writer.sent = value;
            }
            // Those made before the last kill; an earlier one could not be lost by a later kill.
            for (const auto& [custom, id] : std::exchange(accounts, {}))
                ASSERT_EQ(
                    checker.Call("LoginWithCustomID", {{"TitleId", "T0RV1"}, {"CustomId", custom}}).Data()["PlayFabId"],
                    id);

            std::atomic<bool> stop = false;
            std::vector<std::thread> threads;
            for (Writer& writer : load)
                threads.emplace_back(Load, server.Url(), std::ref(writer), std::ref(stop));
            threads.emplace_back([&] {
                BackendClient client(server.Url());
                for (int n = 0; !stop; ++n) {
                    const std::string id = "r" + std::to_string(round) + "-" + std::to_string(n);
                    const BackendReply made = client.Call(
                        "LoginWithCustomID", {{"TitleId", "T0RV1"}, {"CustomId", id}, {"CreateAccount", true}});
                    if (made.status != 200)
                        return;
                    if (n < 5)
                        accounts.emplace_back(id, made.Data()["PlayFabId"]);
                }
            });
            std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution(5, 120)(random)));
            server.Kill();
            stop = true;
            for (std::thread& thread : threads)
                thread.join();
        }
        ASSERT_EQ(IntegrityOf(folder.File("backend.sqlite")), "ok");
    }
}

} // namespace
} // namespace torvask
