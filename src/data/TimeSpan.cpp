/*
 * Converts seconds and hours to ticks, and lengths of time to and from their stored text. What
 * `ToString` writes, `Parse` reads back to the same ticks as long as the days have no more than
 * seven digits.
 */
#include "data/TimeSpan.h"

#include <fmt/format.h>

#include <cmath>
#include <regex>

namespace torvask {

TimeSpan TimeSpan::FromSeconds(double seconds)
{
    // Rounding comes before the scaling to ticks: 1.2346 seconds become 1235 milliseconds, or
    // 12,350,000 ticks.
    return {std::llround(seconds * 1000) * ticksPerMillisecond};
}

TimeSpan TimeSpan::FromHours(double hours)
{
    return FromSeconds(hours * 3600);
}

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text)
{
    // Seven digits of days stay inside 64 bits of ticks.
    static const std::regex form(R"((-)?(?:(\d{1,7})\.)?([01]\d|2[0-3]):([0-5]\d):([0-5]\d)(?:\.(\d{1,7}))?)");
    std::match_results<std::string_view::const_iterator> match;
    if (!std::regex_match(text.begin(), text.end(), match, form)) {
        return std::nullopt;
    }
    // The leading "0" makes an absent group of days count as 0, where `stoll` would throw on empty
    // text.
    const auto number = [&](int group) { return std::stoll("0" + match.str(group)); };
    std::string fraction = match.str(6);
    // Filling up on the right turns the digits into ticks: "5" becomes 5,000,000, half a second,
    // and no fraction becomes 0.
    fraction.resize(7, '0');
    const std::int64_t length = number(2) * ticksPerDay + number(3) * ticksPerHour + number(4) * ticksPerMinute +
                                number(5) * ticksPerSecond + std::stoll(fraction);
    return TimeSpan{match[1].matched ? -length : length};
}

std::string TimeSpan::ToString() const
{
    // The sign is written once here, because each part of a negative length is itself negative or
    // zero and is printed without its sign.
    std::string text = ticks < 0 ? "-" : "";
    if (Days() != 0) {
        text += fmt::format("{}.", std::abs(Days()));
    }
    text += fmt::format("{:02}:{:02}:{:02}", std::abs(Hours()), std::abs(Minutes()), std::abs(Seconds()));
    if (const std::int64_t fraction = std::abs(ticks % ticksPerSecond); fraction != 0) {
        text += fmt::format(".{:07}", fraction);
    }
    return text;
}

} // namespace torvask
