// Our own server for the back end's HTTP protocol: accounts, sessions and each player's data, kept in SQLite.
// The standalone program and the game's built-in copy both run this class.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace backend {

struct ServerOptions {
    /// The folder that holds the database.
    std::string dataFolder;
    std::string databaseName = "backend.sqlite";
    std::string host = "127.0.0.1";
    /// 0 picks a free port.
    std::uint16_t port = 0;
    /// Threads that answer requests.
    unsigned threads = 4;
    /// Accept the outside sign-in stand-ins' tokens ("test:" and an identity).
    bool testIdentities = false;
    /// Offer the cloud functions of the developer screens.
    bool testFunctions = false;
    /// When set, logins must name this title.
    std::string titleId;
    /// How long a session ticket lasts, in seconds.
    std::int64_t ticketLifetime = 24 * 3600;
    /// One line a request. Never given a ticket, password or token.
    std::function<void(std::string_view)> log;
    /// Seconds since 1970; tests move it on.
    std::function<std::int64_t()> now;
};

class BackendServer {
public:
    /// Opens (and migrates) the database. Throws std::runtime_error when it cannot.
    explicit BackendServer(ServerOptions options);
    ~BackendServer();
    BackendServer(const BackendServer&) = delete;

    /// Starts listening; throws std::runtime_error when the address cannot be bound.
    void Start();
    /// Stops listening and waits for the requests in flight.
    void Stop();
    std::uint16_t Port() const;
    std::string Url() const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl;
};

} // namespace backend
