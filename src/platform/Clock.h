// Dates, and the device's clock.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace torvask {

/// Ticks of 100 ns since year 1, in local time.
struct DateTime {
    static constexpr std::int64_t ticksPerSecond = 10'000'000;

    std::int64_t ticks = 0;

    /// The local time at a moment given in ticks since 1970, UTC.
    static DateTime FromUnixTicks(std::int64_t unixTicks);
    /// The local time at "2024-05-01T21:30[:15[.123456]]-04:00".
    static std::optional<DateTime> FromIso8601(std::string_view text);

    DateTime AddTicks(std::int64_t count) const { return {ticks + count}; }
    DateTime AddSeconds(std::int64_t count) const { return AddTicks(count * ticksPerSecond); }
    /// "2024-05-01 21:30:15"
    std::string ToString() const;
    /// The round-trip form that FromIso8601 reads back: "2024-05-01T21:30:15.1234567+07:00".
    std::string ToIso8601() const;

    auto operator<=>(const DateTime&) const = default;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime Now() const = 0;
};

class SystemClock : public Clock {
public:
    DateTime Now() const override;
};

/// Moves only when it is told to.
class ManualClock : public Clock {
public:
    DateTime Now() const override { return now; }
    void Advance(std::int64_t ticks) { now.ticks += ticks; }

private:
    DateTime now{639'028'656'000'000'000}; // noon on 1 January 2026
};

} // namespace torvask
