#include "worldmap/daily/DailyRewardCalendar.h"

#include "engine/core/Log.h"
#include "platform/Store.h"

#include <fmt/format.h>

namespace torvask {
namespace {

constexpr std::int64_t secondsPerDay = 24 * 3600;

} // namespace

std::optional<DateTime> DailyRewardCalendar::StoredTime() const
{
    if (!store.Has(timeKey))
        return std::nullopt;
    return DateTime::FromIso8601(store.GetString(timeKey));
}

void DailyRewardCalendar::Check(DateTime now)
{
    const std::optional<DateTime> claimed = StoredTime();
    lastClaimedDay = std::clamp(store.GetInt(dayKey, 0), 0, static_cast<int>(cycle.size()));
    if (!claimed) {
        // No claim yet, or one whose time was damaged: the cycle starts at its first day.
        if (store.Has(timeKey))
            Log::Warning("The daily reward's last claim is not a date, and the calendar starts again");
        availableDay = 1;
        lastClaimedDay = 0;
        return;
    }
    if (*claimed > now.AddSeconds(7 * secondsPerDay)) {
        // Far ahead of any clock turned back: a damaged stamp, which counts from now.
        store.SetString(timeKey, now.ToIso8601());
        availableDay = 0;
        return;
    }
    if (*claimed > now) {
        // A clock turned back: nothing is due until a day has passed since the claim, so no day is paid twice.
        availableDay = 0;
        return;
    }
    const std::int64_t days = (now.ticks - claimed->ticks) / DateTime::ticksPerSecond / secondsPerDay;
    if (days == 0)
        availableDay = 0;
    else if (days == 1 && lastClaimedDay < static_cast<int>(cycle.size()))
        availableDay = lastClaimedDay + 1;
    else {
        availableDay = 1;
        lastClaimedDay = 0;
    }
}

std::optional<std::int64_t> DailyRewardCalendar::SecondsToNext(DateTime now) const
{
    const std::optional<DateTime> claimed = StoredTime();
    if (availableDay > 0 || !claimed)
        return std::nullopt;
    return std::max<std::int64_t>(secondsPerDay - (now.ticks - claimed->ticks) / DateTime::ticksPerSecond, 0);
}

bool DailyRewardCalendar::Claim(DateTime now, const std::function<void(int day)>& paid)
{
    Check(now);
    if (availableDay < 1 || availableDay > static_cast<int>(cycle.size())) {
        Log::Warning("There is no daily reward to claim");
        return false;
    }
    const int day = availableDay;
    store.SetInt(dayKey, day);
    store.SetString(timeKey, now.ToIso8601());
    paid(day);
    Check(now);
    return true;
}

std::string CalendarTimeText(std::int64_t seconds)
{
    seconds = std::max<std::int64_t>(seconds, 0);
    if (seconds >= 3600)
        return fmt::format("{}:{:02}:{:02}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

} // namespace torvask
