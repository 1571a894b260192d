// The game's one channel of typed events. What happens in one feature (a race won, credit spent, an upgrade bought)
// is sent once, and the tasks, the achievements, the statistics and whatever else counts it listen:
//
//     Hub().events.Listen<UpgradeApplied>(*this, [this](const UpgradeApplied&) { CountUpgrade(); });
//     Hub().events.Send(UpgradeApplied{.kind = UpgradeKind::Performance});
//
// A new event is a struct here, which every feature may see, and nothing else.
#pragma once

#include "data/Enums.h"
#include "data/RewardData.h"
#include "engine/core/Handle.h"

#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace torvask {

/// A race's results are counted, before they are paid. Sent once a race that reaches them.
struct RaceFinished {
    const RewardData& result;
    /// Nothing was hit on the way.
    bool clean = false;
};

/// A race is won or lost, when the result begins to show. Sent once a race.
struct RaceDecided {
    bool won = false;
};

/// A race is won, and its results are to be shown and paid. Not sent for an endless run, which is never won, nor for
/// a win that a restart cut short before its results.
struct RaceResultsDue {
    const RewardData& result;
};

/// A race is lost, to the rival or to a crash (an endless run's too), and the game-over screen says so. Not sent for
/// a loss that a restart cut short before that screen.
struct RaceLost {};

/// A race is lost to a crash, and the game-over screen says so. Not sent for an endless run.
struct CrashedOut {};

/// The win of a race on the map is booked. Sent once a win.
struct RaceWon {
    RaceType race = RaceType::None;
    RacePointType point = RacePointType::Underground;
};

/// A won race's point is the player's on the career map, and its district's state is booked.
struct CareerRaceCompleted {
    /// The district's boss fell to this win.
    bool bossBeaten = false;
};

/// The world map is shown.
struct MapOpened {};

/// A district's drift-run panel is opened on its run.
struct DriftRunOpened {
    const std::string& districtId;
    const std::string& districtName;
};

/// A tab of the profile is shown: the account's, or another.
struct ProfileTabShown {
    bool account = false;
};

/// A race's nitro ran its whole course without a hit.
struct PerfectNitro {};

/// Paid out of the balance for anything bought.
struct CreditSpent {
    int credit = 0;
    int blitz = 0;
};

enum class UpgradeKind { Performance, Visual };

/// A car's upgrade was paid for and fitted.
struct UpgradeApplied {
    UpgradeKind kind = UpgradeKind::Performance;
};

/// The car on show has every upgrade of every kind, newly or again.
struct CarFullyUpgraded {
    std::string_view car;
};

/// A car joined the garage, bought from the dealership.
struct CarBought {
    std::string_view car;
};

/// A rewarded advert was watched to its end.
struct AdvertWatched {};

/// A loot box was opened and its contents added to the bag.
struct BoxOpened {};

/// The player is signed in to the game service.
struct GameServiceSignedIn {};

class GameEvents {
public:
    /// Until `owner` is gone. Listeners hear an event in the order they listened.
    template <class Event>
    void Listen(const Tracked& owner, std::function<void(const Event&)> listener)
    {
        listeners[typeid(Event)].push_back({&owner, [listener = std::move(listener)](const void* event) {
                                                listener(*static_cast<const Event*>(event));
                                            }});
    }

    /// To those listening when it is sent: one that listens while it is heard hears the next.
    template <class Event>
    void Send(const Event& event)
    {
        const auto found = listeners.find(typeid(Event));
        if (found == listeners.end())
            return;
        std::vector<Listener>& heard = found->second;
        if (sending == 0)
            std::erase_if(heard, [](const Listener& listener) { return !listener.owner; });
        struct Depth {
            int& depth;
            ~Depth() { --depth; }
        } nested{++sending};
        // By place and by a copy, as the list may grow while it is read.
        for (std::size_t i = 0, count = heard.size(); i < count; ++i)
            if (heard[i].owner) {
                const auto call = heard[i].call;
                call(&event);
            }
    }

private:
    struct Listener {
        Handle<const Tracked> owner;
        std::function<void(const void*)> call;
    };
    std::unordered_map<std::type_index, std::vector<Listener>> listeners;
    int sending = 0;
};

} // namespace torvask
