// Our server on 127.0.0.1, port 0, over a database in a folder of its own, with a clock the test moves on.
#pragma once

#include "backend/BackendServer.h"
#include "client/BackendClient.h"
#include "client/TempFolder.h"

#include <atomic>
#include <mutex>
#include <vector>

namespace torvask {

class ServerFixture {
public:
    explicit ServerFixture(bool testIdentities = true, bool testFunctions = false, unsigned threads = 2)
    {
        backend::ServerOptions options;
        options.dataFolder = folder.Path();
        options.testIdentities = testIdentities;
        options.testFunctions = testFunctions;
        options.threads = threads;
        options.now = [this] { return now.load(); };
        options.log = [this](std::string_view line) {
            std::lock_guard lock(logLock);
            log.emplace_back(line);
        };
        server = std::make_unique<backend::BackendServer>(options);
        server->Start();
        client = std::make_unique<BackendClient>(server->Url());
    }

    BackendReply Call(const std::string& operation, const nlohmann::json& body, const std::string& ticket = {})
    {
        return client->Call(operation, body, ticket);
    }

    /// Logs in with a device of that name, creating its account; gives the ticket and the player id.
    std::pair<std::string, std::string> Device(const std::string& device)
    {
        const BackendReply reply = Call("LoginWithAndroidDeviceID",
                                        {{"TitleId", "T0RV1"}, {"AndroidDeviceId", device}, {"CreateAccount", true}});
        return {reply.Data().value("SessionTicket", ""), reply.Data().value("PlayFabId", "")};
    }

    std::vector<std::string> Log()
    {
        std::lock_guard lock(logLock);
        return log;
    }

    TempFolder folder;
    std::atomic<std::int64_t> now{1'800'000'000};
    std::unique_ptr<backend::BackendServer> server;
    std::unique_ptr<BackendClient> client;

private:
    std::mutex logLock;
    std::vector<std::string> log;
};

} // namespace torvask
