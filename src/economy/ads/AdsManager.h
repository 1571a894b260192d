// The adverts: an interstitial when the player crashes out of a race, and rewarded adverts that the player chooses to
// watch. The manager asks the advert service for them, hears back how each ended, and pays a rewarded advert that was
// watched to its end to the feature that asked for it.
#pragma once

#include "economy/ads/AdvertReel.h"
#include "engine/scene/Component.h"
#include "hub/GameStates.h"
#include "hub/Perks.h"

#include <functional>
#include <map>

namespace torvask {

class AdsManager : public Component {
public:
    static constexpr const char* errorMessage = "Ads Error,The ads did not finish due to an error";

    /// The race-reward advert pays the race's credit this many times over.
    int multiplier = 2;

    RewardAdsType adsType = RewardAdsType::None;
    /// Paid by an `AdsBlitz` advert.
    int blitzReward = 0;
    /// The race-reward advert was tried in this race, watched or not.
    bool raceAdsRewarded = false;
    /// The screen on which the advert was asked for.
    MenuState currentState = MenuState::Menu;
    /// An advert is on screen.
    bool isAdsActive = false;

    /// The feature that pays for adverts of that type. A type nobody pays for pays nothing.
    void OnReward(RewardAdsType type, std::function<void()> pay) { payers[type] = std::move(pay); }

    /// After a crash; never for an owner of the VIP pass.
    void ShowInterstitialAds();
    void ShowRewardedAds(RewardAdsType type);
    void ShowRewardsAdsVideoBox() { ShowRewardedAds(RewardAdsType::AdsVideoBox); }
    void ShowRewardsAchievement() { ShowRewardedAds(RewardAdsType::Achievement); }
    void ShowRewardAdsDailyRun() { ShowRewardedAds(RewardAdsType::ResetDailyRun); }
    void ShowRewardAdsRequirementUpgrade() { ShowRewardedAds(RewardAdsType::UpgradeRequirement); }
    void ShowRewardedAdsLocalDiskPlaylist() { ShowRewardedAds(RewardAdsType::LocalDiskPlaylist); }
    void ShowRewardsAdsBlitz(int blitz);
    /// Once a race: a second try only sounds the alert.
    void ShowRewardAdsMult();
    void SetRewardAdsRace(bool used) { raceAdsRewarded = used; }

    // What the advert service tells.
    void OnShowStart();
    void OnShowFailure(AdvertPlacement placement);
    void OnShowComplete(AdvertPlacement placement, AdvertOutcome outcome);

    void Created() override;

private:
    void OnRewardSuccess();

    Handle<AdvertReel> service;
    std::map<RewardAdsType, std::function<void()>> payers;
};

} // namespace torvask
