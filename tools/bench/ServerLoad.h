// ./bench server: many simulated players on build/torvask-server at once, with the game's mix of requests.
#pragma once

#include <vector>

namespace torvask {

struct ServerLoadOptions {
    std::vector<int> players{10, 100, 1000};
    double seconds = 10;
};

/// Prints throughput and p50/p99 latency at each number of players, and the target at 100. False when it is missed.
bool PrintServerLoad(const ServerLoadOptions& options);

} // namespace torvask
