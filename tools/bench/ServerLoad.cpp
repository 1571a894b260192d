/*
 * Starts a server of its own and loads it with simulated players, one thread each, at one level of
 * players after another. In Run every player logs in, waits for a common start, then sends
 * randomly picked requests with pauses until the time is up, and merges its figures into one
 * Level. PrintServerLoad turns each Level into a rate and percentiles, and holds the level of 100
 * players to a target. The list called mix decides what is sent and how often.
 */
#include "bench/ServerLoad.h"

#include "client/BackendClient.h"
#include "client/ServerProcess.h"
#include "client/TempFolder.h"

#include <algorithm>
#include <atomic>
#include <fmt/format.h>
#include <functional>
#include <map>
#include <mutex>
#include <random>
#include <thread>

namespace torvask {

namespace {

using nlohmann::json;
using Clock = std::chrono::steady_clock;

/// Between two requests a player waits this long, as the game's menus and races would.
constexpr int thinkMinMs = 80;
// The mean pause is 150 ms, so even with instant answers a player sends under 7 requests a second.
constexpr int thinkMaxMs = 220;

// Used by a single thread once the level runs, so its client, ticket and random generator need no
// lock. The seed is the player's index, which repeats the same random sequence in every level.
struct Player {
    Player(const std::string& url, std::string device, std::string record, int seed, std::vector<std::string>* others)
        : client(url), device(std::move(device)), record(std::move(record)), random(seed), others(others)
    {
    }

    BackendClient client;
    std::string id;
    // Empty until a login succeeds; the other requests pass it along.
    std::string ticket;
    std::string device;
    std::string record;
    std::mt19937 random;
    // Points to the ids in Run, shared by all players of the level, which must outlive them.
    std::vector<std::string>* others;
};

/// One kind of request of the game, and how often it comes in a hundred.
struct Request {
    const char* name;
    int weight;
    std::function<BackendReply(Player&)> send;
};

// Also part of the mix, so a player logs in again during the level. A failed login leaves the
// former ticket and id in place.
BackendReply Login(Player& player)
{
    BackendReply reply =
        player.client.Call("LoginWithAndroidDeviceID",
                           {{"TitleId", "T0RV1"}, {"AndroidDeviceId", player.device}, {"CreateAccount", true}});
    if (reply.status == 200) {
        player.ticket = reply.Data()["SessionTicket"];
        player.id = reply.Data()["PlayFabId"];
    }
    return reply;
}

// Run works with any sum of weights, but PrintServerLoad prints them as percentages, so they
// should keep adding up to 100.
const std::vector<Request> mix{
    {"device login at start", 15, Login},
    {"save at quit", 15,
     [](Player& player) {
         return player.client.Call(
             "UpdateUserData",
             {{"Data", {{"PlayerGameData", player.record}, {"PlayerGarageData", R"({"garageSizeId": 0})"}}},
              {"Permission", "Public"}},
             player.ticket);
     }},
    {"read own cloud copy", 25,
     [](Player& player) { return player.client.Call("GetUserData", json::object(), player.ticket); }},
    {"account info", 15,
     [](Player& player) { return player.client.Call("GetAccountInfo", json::object(), player.ticket); }},
    {"another player's profile", 10,
     [](Player& player) {
         // The pick can fall on the player itself. The list is never empty here, as it has a slot
         // for every running player.
         const auto& others = *player.others;
         const std::string& other =
             others[std::uniform_int_distribution<std::size_t>(0, others.size() - 1)(player.random)];
         return player.client.Call("GetUserData", {{"PlayFabId", other}, {"Keys", {"PlayerGameData"}}}, player.ticket);
     }},
    {"drift-run score", 10,
     [](Player& player) {
         const int score = std::uniform_int_distribution(1000, 90000)(player.random);
         return player.client.Call("UpdatePlayerStatistics",
                                   {{"Statistics", {{{"StatisticName", "district_1"}, {"Value", score}}}}},
                                   player.ticket);
     }},
    {"display name", 5,
     [](Player& player) {
         // Cuts off the leading "device-": device-2-17 becomes Racer2-17, a different name for
         // each player and level.
         return player.client.Call("UpdateUserTitleDisplayName", {{"DisplayName", "Racer" + player.device.substr(7)}},
                                   player.ticket);
     }},
    {"avatar", 5,
     [](Player& player) {
         return player.client.Call("UpdateAvatarUrl", {{"ImageUrl", R"({"avatarGender": 1, "avatarHead": "h2"})"}},
                                   player.ticket);
     }},
};

struct Level {
    std::vector<double> latencies;
    int errors = 0;
    /// How many of each kind: the refusal's name, the HTTP status, or why no answer came.
    std::map<std::string, int> errorKinds;
    double seconds = 0;
};

// Status 0 means that no HTTP answer came, so it is tested before the reply is searched for an
// error name.
std::string ErrorKind(const BackendReply& reply)
{
    if (reply.status == 0)
        return "no answer (" + reply.transportError + ")";
    const std::string name = reply.Error();
    return name.empty() ? "HTTP " + std::to_string(reply.status) : name;
}

// Reorders the caller's values, which does no harm to a later call for another fraction. 150
// values and 0.99 give index 148; the minimum keeps a fraction of 1 inside the list, and an empty
// list gives 0.
double Percentile(std::vector<double>& values, double fraction)
{
    if (values.empty())
        return 0;
    const std::size_t at = std::min(values.size() - 1, static_cast<std::size_t>(fraction * values.size()));
    std::nth_element(values.begin(), values.begin() + at, values.end());
    return values[at];
}

// The level number goes into the device names, so no level reuses the accounts of an earlier one.
Level Run(const std::string& url, int count, double seconds, int level)
{
    // A record about the size of a player's after some weeks of play.
    const std::string record = json{{"username", "Racer"}, {"padding", std::string(12000, 'r')}}.dump(2);
    // Given its full size before any thread starts and never resized, so each thread can write its
    // own slot without a lock.
    std::vector<std::string> ids(count);
    std::vector<std::unique_ptr<Player>> players;
    for (int i = 0; i < count; ++i)
        players.push_back(std::make_unique<Player>(url, fmt::format("device-{}-{}", level, i), record, i, &ids));
    // Running sums of the weights: 15, 30, 55, 70, 80, 90, 95, 100.
    std::vector<int> cumulative;
    int total = 0;
    for (const Request& request : mix)
        cumulative.push_back(total += request.weight);

    // Together these two make the starting line: players count themselves in, and go releases them
    // all once the clock is set.
    std::atomic<int> ready = 0;
    std::atomic<bool> go = false;
    std::mutex merge;
    Level result;
    Clock::time_point start, end;
    std::vector<std::thread> threads;
    for (int i = 0; i < count; ++i)
        threads.emplace_back([&, i] {
            Player& player = *players[i];
            const BackendReply login = Login(player);
            const bool loggedIn = login.status == 200;
            ids[i] = player.id;
            // Counted even after a failed login, or the wait for all players would never end. It
            // follows the write to ids, so every id is in place before the start.
            ++ready;
            while (!go)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            // Kept per thread and merged at the end, so that no lock disturbs the timing.
            std::vector<double> latencies;
            std::map<std::string, int> errorKinds;
            // A failed first login counts as an error but adds no latency, and this player sends
            // nothing more.
            if (!loggedIn)
                ++errorKinds[ErrorKind(login) + " at the first login"];
            std::uniform_int_distribution think(thinkMinMs, thinkMaxMs);
            std::uniform_int_distribution pick(1, total);
            // Spreads out the first requests, which would otherwise all arrive at the same moment.
            std::this_thread::sleep_for(std::chrono::milliseconds(think(player.random)));
            while (loggedIn && Clock::now() < end) {
                const int roll = pick(player.random);
                // Finds the first running sum that is not below the roll: 15 is still a device
                // login, 16 is a save, and 56 is account info.
                const auto kind = std::lower_bound(cumulative.begin(), cumulative.end(), roll) - cumulative.begin();
                const BackendReply reply = mix[kind].send(player);
                // An answer after the end counts neither as a request nor as an error, so the
                // count fits the seconds it is divided by.
                if (Clock::now() > end)
                    break;
                // Refused and failed requests are timed too, and so are part of the rate and the
                // percentiles.
                latencies.push_back(reply.milliseconds);
                if (reply.status != 200)
                    ++errorKinds[ErrorKind(reply)];
                std::this_thread::sleep_for(std::chrono::milliseconds(think(player.random)));
            }
            std::lock_guard lock(merge);
            result.latencies.insert(result.latencies.end(), latencies.begin(), latencies.end());
            for (const auto& [kind, count] : errorKinds) {
                result.errorKinds[kind] += count;
                result.errors += count;
            }
        });
    while (ready < count)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // The clock starts after the first logins, which keeps them out of the figures. Both times
    // must be set before go, as the threads read end without a lock once they see it.
    start = Clock::now();
    end = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    go = true;
    for (std::thread& thread : threads)
        thread.join();
    result.seconds = seconds;
    return result;
}

} // namespace

bool PrintServerLoad(const ServerLoadOptions& options)
{
    // Declared before the server, so it is destroyed after it and the folder outlasts the process
    // that uses it.
    const TempFolder folder;
    ServerProcess server(folder.Path());
    fmt::print("Our server, {} s a level; each player waits {} to {} ms between requests.\nThe mix:", options.seconds,
               thinkMinMs, thinkMaxMs);
    for (const Request& request : mix)
        fmt::print(" {} {}%,", request.name, request.weight);
    fmt::print("\n\n{:>8} {:>12} {:>9} {:>9} {:>7}\n", "players", "requests/s", "p50 ms", "p99 ms", "errors");
    // Stays true if no level has exactly 100 players, since only that level is judged.
    bool met = true;
    for (std::size_t level = 0; level < options.players.size(); ++level) {
        const int count = options.players[level];
        Level result = Run(server.Url(), count, options.seconds, static_cast<int>(level));
        const double rate = result.latencies.size() / result.seconds;
        const double p50 = Percentile(result.latencies, 0.5);
        const double p99 = Percentile(result.latencies, 0.99);
        fmt::print("{:>8} {:>12.0f} {:>9.2f} {:>9.2f} {:>7}\n", count, rate, p50, p99, result.errors);
        for (const auto& [kind, times] : result.errorKinds)
            fmt::print("{:>8} {} x {}\n", "", times, kind);
        // 500 requests a second from 100 players is one every 200 ms each, which leaves about 50
        // ms for the answer after the mean pause of 150 ms.
        if (count == 100) {
            const bool ok = rate >= 500 && p99 < 50 && result.errors == 0;
            met &= ok;
            fmt::print("{:>8} target: at least 500 requests/s, p99 under 50 ms, no error: {}\n", "",
                       ok ? "met" : "MISSED");
        }
        // Shows each level as soon as it is done, even when the output goes to a file or a pipe.
        std::fflush(stdout);
    }
    return met;
}

} // namespace torvask
