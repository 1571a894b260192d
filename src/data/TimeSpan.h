// A length of time in ticks of 100 ns, and its stored form [-][d.]hh:mm:ss[.fffffff].
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace torvask {

struct TimeSpan {
    static constexpr std::int64_t ticksPerMillisecond = 10'000;
    static constexpr std::int64_t ticksPerSecond = 1000 * ticksPerMillisecond;
    static constexpr std::int64_t ticksPerMinute = 60 * ticksPerSecond;
    static constexpr std::int64_t ticksPerHour = 60 * ticksPerMinute;
    static constexpr std::int64_t ticksPerDay = 24 * ticksPerHour;

    std::int64_t ticks = 0;

    // Both round to whole milliseconds.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromHours(double hours);
    static std::optional<TimeSpan> Parse(std::string_view text);

    // The parts a clock would show.
    int Days() const { return static_cast<int>(ticks / ticksPerDay); }
    int Hours() const { return static_cast<int>(ticks / ticksPerHour % 24); }
    int Minutes() const { return static_cast<int>(ticks / ticksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(ticks / ticksPerSecond % 60); }
    std::string ToString() const;

    bool operator==(const TimeSpan&) const = default;
};

} // namespace torvask
