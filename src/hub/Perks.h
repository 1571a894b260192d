// What the store and the adverts lend the other features: the VIP pass, and a rewarded advert that pays for something.
// The economy fills these in when the hub is assembled; a screen asks, without knowing how either is kept:
//
//     Hub().perks.onAdvertWatched(RewardAdsType::UpgradeRequirement, [this] { ProceedUpgradeWithAds(); });
//     Hub().perks.showAdvert(RewardAdsType::UpgradeRequirement);
#pragma once

#include <functional>

namespace torvask {

/// What a rewarded advert pays.
enum class RewardAdsType {
    None,
    AdsVideoBox,
    AdsBlitz,
    Multiplier,
    supplyDrop,
    Common,
    ResetDailyRun,
    Achievement,
    UpgradeRequirement,
    LocalDiskPlaylist,
};

struct Perks {
    /// The VIP pass is the player's.
    std::function<bool()> vipPass;
    /// Plays a rewarded advert that pays that.
    std::function<void(RewardAdsType)> showAdvert;
    /// What an advert of that kind pays once it is watched to its end (never when it is skipped or fails): one
    /// payer a kind.
    std::function<void(RewardAdsType, std::function<void()> pay)> onAdvertWatched;
};

} // namespace torvask
