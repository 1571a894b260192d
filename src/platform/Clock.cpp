/*
 * Converts between Unix time, ISO 8601 text and DateTime, whose ticks count local time from year
 * one. Both the system clock and parsed text pass through FromUnixTicks, which adds the device's
 * zone offset; ToIso8601 has to find that offset again, since a DateTime does not store it.
 */
#include "platform/Clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fmt/chrono.h>

namespace torvask {
namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, DateTime::ticksPerSecond>>;

constexpr std::int64_t secondsFromYearOneTo1970 = 62'135'596'800;

/// Reads ":15.123456", or nothing, off the front of `text`.
std::int64_t TakeSeconds(std::string_view& text)
{
    const auto digit = [&] { return !text.empty() && text.front() >= '0' && text.front() <= '9'; };
    std::int64_t ticks = 0;
    // The place falls tenfold with each digit: in ":15" the 1 counts ten seconds and the 5 one
    // each. Once it reaches 0, further digits add nothing. A fraction without seconds before it is
    // not read.
    for (auto [mark, place] : {std::pair{':', 10 * DateTime::ticksPerSecond}, {'.', DateTime::ticksPerSecond / 10}}) {
        if (!text.starts_with(mark))
            break;
        for (text.remove_prefix(1); digit(); text.remove_prefix(1), place /= 10)
            ticks += (text.front() - '0') * place;
    }
    return ticks;
}

} // namespace

DateTime DateTime::FromUnixTicks(std::int64_t unixTicks)
{
    const std::time_t seconds = unixTicks / ticksPerSecond;
    std::tm local{};
    localtime_r(&seconds, &local);
    // Whole seconds serve only to look up the offset; the fraction stays in the ticks.
    return DateTime{unixTicks}.AddSeconds(secondsFromYearOneTo1970 + local.tm_gmtoff);
}

std::optional<DateTime> DateTime::FromIso8601(std::string_view text)
{
    const std::string whole(text);
    std::tm fields{};
    const char* rest = strptime(whole.c_str(), "%Y-%m-%dT%H:%M", &fields);
    if (!rest)
        return std::nullopt;
    std::string_view tail = rest;
    const std::int64_t secondTicks = TakeSeconds(tail);
    std::tm zone{};
    // The view ends where the string does, so its data is null-terminated as strptime needs. Text
    // without a zone is refused.
    if (!strptime(tail.data(), "%z", &zone))
        return std::nullopt;
    // The fields are read as if UTC, then the text's own offset is taken off: 12:00+02:00 becomes
    // 10:00 UTC.
    return FromUnixTicks((timegm(&fields) - zone.tm_gmtoff) * ticksPerSecond + secondTicks);
}

std::string DateTime::ToString() const
{
    // The ticks are local already, so gmtime only splits them into fields; localtime would add the
    // offset twice.
    return fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::gmtime(ticks / ticksPerSecond - secondsFromYearOneTo1970));
}

std::string DateTime::ToIso8601() const
{
    // The zone's offset at this local time: asked at the moment it would be in UTC, then at the moment it is.
    const std::int64_t asIfUtc = ticks / ticksPerSecond - secondsFromYearOneTo1970;
    long offset = 0;
    for (int pass = 0; pass < 2; ++pass) {
        // For 12:00 at +02:00 the first pass asks about 12:00 UTC, the second about 10:00 UTC,
        // which matters near a clock change.
        const std::time_t moment = asIfUtc - offset;
        std::tm local{};
        localtime_r(&moment, &local);
        offset = local.tm_gmtoff;
    }
    // The sign is printed separately, so the division works on the absolute value: -12600 seconds
    // gives 210 minutes, written -03:30.
    const long minutes = std::labs(offset) / 60;
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}.{:07}{}{:02}:{:02}", fmt::gmtime(asIfUtc), ticks % ticksPerSecond,
                       offset < 0 ? '-' : '+', minutes / 60, minutes % 60);
}

DateTime SystemClock::Now() const
{
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::FromUnixTicks(std::chrono::duration_cast<Ticks>(sinceEpoch).count());
}

} // namespace torvask
