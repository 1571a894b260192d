// Stands between the game and a server on 127.0.0.1, passing every request on, but holding back or refusing those of
// one operation.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

namespace torvask {

class FaultyProxy {
public:
    enum class Fault { Hold, Refuse };

    /// `hold`: how long a held request waits before it goes on. A refused one gets the protocol's error object.
    FaultyProxy(const std::string& upstreamUrl, std::string operation, Fault fault,
                std::chrono::milliseconds hold = std::chrono::seconds(15));
    ~FaultyProxy();
    FaultyProxy(const FaultyProxy&) = delete;

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port); }

private:
    void Serve(std::stop_token stop);
    void Handle(int connection, std::stop_token stop);

    std::uint16_t upstreamPort = 0;
    std::string operation;
    Fault fault;
    std::chrono::milliseconds hold;
    int listener = -1;
    std::uint16_t port = 0;
    std::vector<std::jthread> connections;
    std::jthread thread;
};

} // namespace torvask
