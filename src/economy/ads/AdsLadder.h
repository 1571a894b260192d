// The rules of the advert ladder: five rungs watched in order, four paying blitz and the fifth a loot box, and the
// record that says how far up the player is.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace torvask {

enum class AdsButtonType { Blitz, Box };
enum class AdsButtonState { Lock, Unlock, Done };

inline constexpr int adsRungs = 5;
/// The Box rung; those before it pay blitz.
inline constexpr int boxRung = adsRungs - 1;

/// Saved under "AdsData".
struct AdsPlayerData {
    /// The rung to watch next; 5 when the whole ladder is done.
    int indexAds = 0;
    /// Device-clock ticks of the last reset.
    std::int64_t lastAdsRewardAccess = 0;
};

std::string ToJson(const AdsPlayerData& data);
/// Empty when the text is not such a record; an index out of 0..5 is brought into it.
std::optional<AdsPlayerData> ReadAdsPlayerData(std::string_view text);

constexpr AdsButtonType RungType(int rung)
{
    return rung == boxRung ? AdsButtonType::Box : AdsButtonType::Blitz;
}

/// Those below the index are done, that at the index is the one to watch, and the rest are locked.
std::array<AdsButtonState, adsRungs> RungStates(int indexAds);

/// "RESET IN : 07:59:59"
std::string LadderTimerText(float seconds);

} // namespace torvask
