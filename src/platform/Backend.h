// The client of the back end's HTTP protocol. Requests go out one after another on a worker thread; each reply is
// handed back on the main thread in Deliver, never inside the call that asked. With no server named, the game runs
// our own server on a thread of its own, over a database in the data folder, and speaks to it the same way.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace backend {
class BackendServer;
}

namespace torvask {

struct BackendResult {
    bool ok = false;
    /// The reply's "data" when it succeeded.
    nlohmann::json data;
    /// The whole error object when it failed: the server's, or one made here when no readable answer came.
    nlohmann::json error;

    std::string ErrorName() const { return error.value("error", ""); }
    std::string ErrorMessage() const { return error.value("errorMessage", ""); }
    int ErrorCode() const { return error.value("errorCode", 0); }
};

struct BackendSettings {
    /// TORVASK_BACKEND_URL, TORVASK_TITLE_ID, TORVASK_BACKEND_CA_FILE, TORVASK_TEST_FUNCTIONS.
    static BackendSettings FromEnvironment();

    /// Empty: our own server, started here.
    std::string url;
    std::string titleId = "T0RV1";
    /// For a server whose certificate the system's authorities did not sign.
    std::string authorityFile;
    long timeoutSeconds = 15;
    /// Our own server accepts the sign-in stand-ins' tokens.
    bool testIdentities = false;
    /// Our own server offers the developer screens' functions (TORVASK_TEST_FUNCTIONS=1).
    bool testFunctions = false;
};

class Backend {
public:
    using Completed = std::function<void(const BackendResult&)>;

    /// `dataFolder` holds our own server's database when the settings name no server.
    Backend(BackendSettings settings, const std::string& dataFolder);
    /// Drops what is still queued, and stops the request in flight.
    ~Backend();
    Backend(const Backend&) = delete;

    const BackendSettings& Settings() const { return settings; }
    /// Why our own server could not start; empty when it did, or when another server is named.
    const std::string& StartError() const { return startError; }
    /// A login's reply carries a session, which every later request sends. Set when that reply is delivered.
    bool HasSession() const { return !ticket.empty(); }

    /// POST {url}/Client/{operation}. A login operation gets the title id added.
    void Call(const std::string& operation, nlohmann::json body, Completed completed);
    /// Runs the replies that have come. Called once a frame.
    void Deliver();
    /// While a request is queued or in flight, waits at most `limit` for its reply; at once when none is. For a clock
    /// that runs faster than the real one (the driver's): the network keeps its real pace in the game's time.
    void AwaitReply(std::chrono::microseconds limit);
    /// At quit: waits at most `limit` for what is queued and in flight, then delivers it. False when time ran out.
    bool Finish(std::chrono::milliseconds limit);

    struct Worker;

private:
    BackendSettings settings;
    std::unique_ptr<backend::BackendServer> ownServer;
    std::unique_ptr<Worker> worker;
    std::string ticket;
    std::string startError;
};

} // namespace torvask
