/*
 * Keeps the ladder's rules apart from its screen: the player's record goes to JSON and back, each
 * rung gets its state from the one saved index, and the countdown becomes text. AdsRewardManager
 * calls these functions when it saves, loads, redraws its buttons and sets its timer.
 */
#include "economy/ads/AdsLadder.h"

#include <algorithm>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace torvask {

std::string ToJson(const AdsPlayerData& data)
{
    nlohmann::ordered_json document;
    document["indexAds"] = data.indexAds;
    document["lastAdsRewardAccess"] = data.lastAdsRewardAccess;
    return document.dump(2);
}

std::optional<AdsPlayerData> ReadAdsPlayerData(std::string_view text)
{
    // With exceptions off, malformed text gives a discarded value, which is no object and so ends
    // in the empty return below.
    const auto document = nlohmann::json::parse(text, nullptr, false);
    if (!document.is_object() || !document.contains("indexAds") || !document["indexAds"].is_number_integer() ||
        !document.contains("lastAdsRewardAccess") || !document["lastAdsRewardAccess"].is_number_integer())
        return std::nullopt;
    return AdsPlayerData{.indexAds = std::clamp(document["indexAds"].get<int>(), 0, adsRungs),
                         .lastAdsRewardAccess = document["lastAdsRewardAccess"].get<std::int64_t>()};
}

std::array<AdsButtonState, adsRungs> RungStates(int indexAds)
{
    std::array<AdsButtonState, adsRungs> states{};
    for (int rung = 0; rung < adsRungs; ++rung)
        states[static_cast<std::size_t>(rung)] = rung < indexAds    ? AdsButtonState::Done
                                                 : rung == indexAds ? AdsButtonState::Unlock
                                                                    : AdsButtonState::Lock;
    return states;
}

std::string LadderTimerText(float seconds)
{
    // 28799.5 is cut to 28799 and prints as 07:59:59; a negative time counts as zero.
    const auto whole = static_cast<long long>(std::max(seconds, 0.0f));
    return fmt::format("RESET IN : {:02}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

} // namespace torvask
