/*
 * Collects free functions for angles, ratings, prices, layer masks, time spans and their text, and
 * for UTF-8 text that is trimmed, cut or typed out. The functions keep no state between calls: the
 * current time comes in as an argument, and the VIP discount is read from the game balance on each
 * call. Text is cut at character boundaries, found through `CharacterStarts` or the markup reader,
 * so that a character of several bytes stays whole.
 */
#include "data/HarluneUtil.h"

#include "data/Balance.h"
#include "data/HarluneConstantVariable.h"
#include "data/TimeSpan.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/text/Markup.h"

#include <array>
#include <bit>

namespace torvask::HarluneUtil {
namespace {

// Where each character of UTF-8 text begins, and where the text ends.
std::vector<std::size_t> CharacterStarts(std::string_view text)
{
    std::vector<std::size_t> starts;
    for (std::size_t byte = 0; byte < text.size(); ++byte) {
        // UTF-8 continuation bytes have the form 10xxxxxx, so a byte that fails this pattern
        // begins a character.
        if ((text[byte] & 0xC0) != 0x80) {
            starts.push_back(byte);
        }
    }
    // With the end included the list is never empty, and its size less one is the number of
    // characters. Empty text gives just {0}.
    starts.push_back(text.size());
    return starts;
}

// Turns a share of the characters into a byte offset. For four characters the list has five
// entries, and a share of 0.5 picks entry 2, where the third character begins. The share must stay
// within 0 to 1, since the index is not checked.
std::size_t BytesOfShare(std::string_view text, float share)
{
    const std::vector<std::size_t> starts = CharacterStarts(text);
    return starts[static_cast<std::size_t>(RoundToInt(share * static_cast<float>(starts.size() - 1)))];
}

} // namespace

int NerfMultiplier(int value, float multiplier)
{
    // A float holds whole numbers exactly only up to 16,777,216, so larger values may lose their
    // last digits here.
    return RoundToInt(static_cast<float>(value) * multiplier);
}

Vec3 AngleLerp(Vec3 start, Vec3 finish, float t)
{
    return {LerpAngle(start.x, finish.x, t), LerpAngle(start.y, finish.y, t), LerpAngle(start.z, finish.z, t)};
}

float ClampAngle(float angle, float min, float max)
{
    // At most one turn is added or removed before the clamp: -370 becomes -10, but 800 becomes 440
    // and is then clamped as such.
    if (angle < -360) {
        angle += 360;
    }
    if (angle > 360) {
        angle -= 360;
    }
    return std::clamp(angle, min, max);
}

bool isObjectInFront(const Object& obj, const Object& target)
{
    const Vec3 toTarget = target.Position() - obj.Position();
    const float lengths = glm::length(obj.Forward()) * glm::length(toTarget);
    // A target at the same position has no direction and counts as in front; testing that first
    // also keeps a zero length out of the division. The clamp is needed because rounding can push
    // the cosine slightly past 1, where `acos` yields NaN.
    return lengths < 1e-15f ||
           std::acos(std::clamp(glm::dot(obj.Forward(), toTarget) / lengths, -1.0f, 1.0f)) * radToDeg < 60;
}

int OveralIndex(float speed, float accel, float handling)
{
    using namespace HarluneConstantVariable;
    // Speed and acceleration count as percentages of their maximum, while handling counts 100 at a
    // value of 1. Half of both maxima with handling 1.5 gives 50 + 50 + 150 = 250. The fraction is
    // dropped only from the sum.
    return static_cast<int>(speed * 100 / maxSpeed + accel * 100 / maxAccel + ((handling - 1) * 100 + 100));
}

int DiscountPrize(int cost, int discountCut)
{
    const int percent = GameBalance().vip.discount + discountCut;
    // Both divisions drop their remainder, and the result goes down to a multiple of 5: 128 at 10
    // percent is 128 - 12 = 116, which becomes 115. That last step applies even at 0 percent,
    // where 128 becomes 125.
    return (cost - cost * percent / 100) / 5 * 5;
}

float TimeDataInternet(std::int64_t accessDate, double hour, std::int64_t now)
{
    // The absolute difference means that a start date later than `now` also uses up the window.
    // Ten minutes into a window of one hour, (3,600,000 - 600,000) / 1000 leaves 3000 seconds.
    const float elapsed = static_cast<float>(std::abs(now - accessDate)) / TimeSpan::ticksPerMillisecond;
    return (TimeDataHour(hour) - elapsed) / 1000;
}

float TimeDataLocal(std::int64_t accessDate, double hour, std::int64_t now)
{
    // The sign is kept here, so a start date later than `now` leaves more than the full window.
    return (TimeDataHour(hour) - static_cast<float>((now - accessDate) / TimeSpan::ticksPerMillisecond)) / 1000;
}

float TimeDataHour(double hour)
{
    return static_cast<float>(TimeSpan::FromHours(hour).ticks / TimeSpan::ticksPerMillisecond);
}

int getSecondsLeft(int seconds, std::int64_t now)
{
    constexpr int secondsPerDay = 24 * 3600;
    // Both sides are reduced to a time of day, so the date plays no part. For 3600 at 23:00 the
    // result is 3600 - 82800 = -79200, not the two hours until the next 01:00.
    return seconds % secondsPerDay - static_cast<int>(now / TimeSpan::ticksPerSecond % secondsPerDay);
}

std::string TimeFormatter(float seconds, bool forceHHMMSS)
{
    const int hours = static_cast<int>(seconds / 3600);
    const int minutes = static_cast<int>(seconds / 60) % 60;
    // Rounding down keeps the seconds below 60, so the minutes never need a carry: 83.456 gives
    // 2345 hundredths, shown as 23.45.
    const int hundredths = static_cast<int>(std::floor(std::fmod(seconds, 60.0f) * 100));
    // This form drops the hundredths and leaves the hours unpadded: 83.456 when forced gives
    // "0:01:23".
    if (hours != 0 || forceHHMMSS) {
        return fmt::format("{}:{:02}:{:02}", hours, minutes, hundredths / 100);
    }
    return fmt::format("{:02}:{:02}.{:02}", minutes, hundredths / 100, hundredths % 100);
}

std::string ConvertTime(int secs)
{
    return fmt::format("{:02}:{:02}:{:02}", secs / 3600, secs % 3600 / 60, secs % 60);
}

std::string ConvertTime2(int secs)
{
    // Whole hours are left out, so 3725 and 125 give the same text.
    return fmt::format("{} Min {} Secs", secs % 3600 / 60, secs % 60);
}

int ToLayer(int bitmask)
{
    // The bit width less one is the index of the highest set bit: 256 gives 8. A mask of bit 31
    // alone is negative as an int, hence 31 for negative values; zero gets 31 too.
    return bitmask <= 0 ? 31 : static_cast<int>(std::bit_width(static_cast<unsigned>(bitmask))) - 1;
}

bool IsAlphanumeric(std::string_view value)
{
    // Empty text passes, and a letter outside ASCII fails because none of its bytes is in these
    // ranges.
    return std::ranges::all_of(value, [](char letter) {
        return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') || (letter >= '0' && letter <= '9');
    });
}

namespace {

bool IsBlank(char32_t character)
{
    switch (character) {
    case U' ':
    case U'\t':
    case 0x00A0: // no-break
    case 0x1680: // ogham
    case 0x180E: // Mongolian vowel separator
    case 0x202F: // narrow no-break
    case 0x205F: // mathematical
    case 0x2060: // word joiner
    case 0x3000: // ideographic
    case 0xFEFF: // zero-width no-break
        return true;
    default: return character >= 0x2000 && character <= 0x200D; // the typographic spaces, and zero-width ones
    }
}

} // namespace

std::string TrimmedName(std::string_view name)
{
    // These starting values make `first < end` false until a character that is not blank turns up,
    // which is how a blank name comes out empty.
    std::size_t first = name.size();
    std::size_t end = 0;
    for (ui::MarkupReader reader(name, false); reader.Next();) {
        if (IsBlank(reader.character))
            continue;
        const auto at = static_cast<std::size_t>(reader.bytes.data() - name.data());
        first = std::min(first, at);
        // The end moves on with each character that is not blank, so blanks between words are kept
        // and only those after the last word fall away.
        end = at + reader.bytes.size();
    }
    return first < end ? std::string(name.substr(first, end - first)) : std::string();
}

std::string FirstCharacters(std::string_view text, std::size_t characters)
{
    std::size_t end = 0;
    // The count is tested before the reader advances, so zero characters leave `end` at 0 and give
    // empty text.
    for (ui::MarkupReader reader(text, false); characters > 0 && reader.Next(); --characters)
        end = static_cast<std::size_t>(reader.bytes.data() - text.data()) + reader.bytes.size();
    return std::string(text.substr(0, end));
}

void DebugMessage(DebugColor color, std::string_view msg)
{
    // The names must follow the order of `DebugColor`, whose value is the index; `at` throws for a
    // value beyond them.
    static constexpr std::array names{"Green", "Red", "Cyan", "Blue", "White", "yellow"};
    Log::Info("<color={}>{}</color>", names.at(static_cast<std::size_t>(color)), msg);
}

void AnimateText(const Tracked& target, std::string current, std::string text,
                 std::function<void(std::string_view)> show)
{
    // The lambda owns both texts, since the tween goes on after this function has returned. Each
    // text is cut by its own length: at a share of 0.5, "abcd" over "wxyz" shows "abyz".
    auto typeOver = [current = std::move(current), text = std::move(text), show = std::move(show)](float share) {
        show(text.substr(0, BytesOfShare(text, share)) + current.substr(BytesOfShare(current, share)));
    };
    Tweens::Progress(target, 0.5f, std::move(typeOver)).SetEase(Ease::Linear);
}

// The result refers into `locString` and must not be used after that is gone.
const std::string& GetLocalizedLabel(const LocalizedString& locString, AvailableLanguages lang)
{
    switch (lang) {
    case AvailableLanguages::Indonesian: return locString.indonesia;
    case AvailableLanguages::Portuguese: return locString.portuguese;
    case AvailableLanguages::Spanish: return locString.spanish;
    case AvailableLanguages::Chinese_simplified: return locString.chinese_simplified;
    case AvailableLanguages::Japanese: return locString.japanese;
    case AvailableLanguages::Russian: return locString.russian;
    default: return locString.english;
    }
}

} // namespace torvask::HarluneUtil
