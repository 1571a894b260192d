// Small stateless helpers that the whole game shares.
#pragma once

#include "data/Enums.h"
#include "data/LocalizedString.h"
#include "engine/core/Random.h"
#include "engine/math/Math.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace torvask {

class Object;
class Tracked;

enum class DebugColor { Green, Red, Cyan, Blue, White, yellow };

namespace HarluneUtil {

// Unclamped.
inline float Scaling(float oldMin, float oldMax, float newMin, float newMax, float value)
{
    return (newMax - newMin) * (value - oldMin) / (oldMax - oldMin) + newMin;
}
int NerfMultiplier(int value, float multiplier);
// Degrees, the short way round on each axis.
Vec3 AngleLerp(Vec3 start, Vec3 finish, float t);
float ClampAngle(float angle, float min, float max);
// Within 60 degrees of `obj`'s forward direction.
bool isObjectInFront(const Object& obj, const Object& target);
int OveralIndex(float speed, float accel, float handling);
// The price with the VIP pass. `discountCut` is the skills' extra percent.
int DiscountPrize(int cost, int discountCut);

// The seconds left of a window of `hour` hours that began at `accessDate`; negative once it has passed.
// Dates are ticks; `now` is the network time for the first and the device's for the second.
float TimeDataInternet(std::int64_t accessDate, double hour, std::int64_t now);
float TimeDataLocal(std::int64_t accessDate, double hour, std::int64_t now);
// Milliseconds.
float TimeDataHour(double hour);
// From the date `now` to the time of day that is `seconds` after midnight; negative once that has passed.
int getSecondsLeft(int seconds, std::int64_t now);

// "01:23.45", or "1:02:05" from an hour on.
std::string TimeFormatter(float seconds, bool forceHHMMSS);
// "01:02:05"
std::string ConvertTime(int secs);
// "2 Min 5 Secs"
std::string ConvertTime2(int secs);

// The layer of a mask with one bit.
int ToLayer(int bitmask);
bool IsAlphanumeric(std::string_view value);
// A name without the spaces at either end, also those that draw nothing or draw wide (no-break, zero-width,
// ideographic). Empty when it holds nothing else.
std::string TrimmedName(std::string_view name);
// No more than `characters` characters of UTF-8 text.
std::string FirstCharacters(std::string_view text, std::size_t characters);
void DebugMessage(DebugColor color, std::string_view msg);
// Types `text` over `current` in half a second, handing each stage to `show`. It ends with `target`.
void AnimateText(const Tracked& target, std::string current, std::string text,
                 std::function<void(std::string_view)> show);
// An empty translation stays empty.
const std::string& GetLocalizedLabel(const LocalizedString& locString, AvailableLanguages lang);

template <class T>
std::vector<T> Shuffle(std::vector<T> work)
{
    std::vector<T> result;
    while (!work.empty()) {
        const auto picked = work.begin() + Random::Range(0, static_cast<int>(work.size()));
        result.push_back(std::move(*picked));
        work.erase(picked);
    }
    return result;
}

} // namespace HarluneUtil
} // namespace torvask
