// The login calendar: a cycle of days with a prize each, the last claim kept in the store, and the rule that says which
// day can be claimed now. One claim a day, 24 hours apart on the network clock; a gap of two days or more, or the end
// of the cycle, starts it again at day 1.
#pragma once

#include "platform/Clock.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace torvask {

class Store;

struct CalendarDay {
    std::string unit; ///< "Money", "Blitz", "Common Box", "Rare Box" or "Epic Box"
    int quantity = 0;
    std::string image;
};

class DailyRewardCalendar {
public:
    static constexpr const char* dayKey = "LastReward";
    static constexpr const char* timeKey = "LastRewardTime";

    DailyRewardCalendar(Store& store, std::vector<CalendarDay> days) : store(store), cycle(std::move(days)) {}

    const std::vector<CalendarDay>& Days() const { return cycle; }
    /// 1-based; 0 when none.
    int availableDay = 0;
    int lastClaimedDay = 0;

    /// Works the claimable day out again for the moment `now`.
    void Check(DateTime now);
    /// The time until the next day can be claimed; nothing when one can be claimed now.
    std::optional<std::int64_t> SecondsToNext(DateTime now) const;
    /// Claims the claimable day, stores it with `now`, and calls `paid` with its number; false when none is claimable.
    bool Claim(DateTime now, const std::function<void(int day)>& paid);

private:
    /// The stored claim's time, or nothing when there is none or it cannot be read as a date.
    std::optional<DateTime> StoredTime() const;

    Store& store;
    std::vector<CalendarDay> cycle;
};

/// "1:02:05" from an hour on, "02:05" below.
std::string CalendarTimeText(std::int64_t seconds);

} // namespace torvask
