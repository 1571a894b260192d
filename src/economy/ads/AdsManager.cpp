#include "economy/ads/AdsManager.h"

#include "economy/ads/AdvertTerms.h"
#include "economy/rewards/RewardManager.h"
#include "economy/store/IAPManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "hub/GameManager.h"
#include "ui/audio/SoundSFX.h"
#include "ui/notification/NotificationManager.h"

namespace torvask {

void AdsManager::Created()
{
    multiplier = AdvertTerms::Get().multiplier;
    service = GetObject().Get<AdvertReel>();
    // An advert takes the back key for its own skip button.
    Hub().screens.Add(Pane{.panel = "twAds", .holdsBack = [this] { return isAdsActive || service->IsPlaying(); }});
    service->onStarted = [this] { OnShowStart(); };
    Hub().events.Listen<CrashedOut>(*this, [this](const CrashedOut&) { ShowInterstitialAds(); });
    service->onFinished = [this](AdvertPlacement placement, AdvertOutcome outcome) {
        if (outcome == AdvertOutcome::Failed)
            OnShowFailure(placement);
        else
            OnShowComplete(placement, outcome);
    };
}

void AdsManager::ShowInterstitialAds()
{
    if (Hub().IAPManager->NoInterstitials()) {
        Log::Info("<color=yellow>VIP Pass</color>");
        return;
    }
    currentState = Hub().MState;
    service->Show(AdvertPlacement::Interstitial);
}

void AdsManager::ShowRewardedAds(RewardAdsType type)
{
    adsType = type;
    currentState = Hub().MState;
    service->Show(AdvertPlacement::Rewarded);
}

void AdsManager::ShowRewardsAdsBlitz(int blitz)
{
    blitzReward = blitz;
    ShowRewardedAds(RewardAdsType::AdsBlitz);
}

void AdsManager::ShowRewardAdsMult()
{
    if (raceAdsRewarded)
        return SoundSFX::PlayAlertSFXButton();
    ShowRewardedAds(RewardAdsType::Multiplier);
    raceAdsRewarded = true;
    Hub().rewardManager->SwitchRewardButtonColor(false);
}

void AdsManager::OnShowStart()
{
    isAdsActive = true;
}

void AdsManager::OnShowFailure(AdvertPlacement placement)
{
    // An advert that started and then failed must not leave the store's buttons dead.
    isAdsActive = false;
    Hub().notification->AlertNotification(errorMessage);
    // The clip covered the screen without changing it. A rewarded advert goes back to the screen it was asked on,
    // should anything have moved meanwhile; a failed interstitial leaves the crash screen as it is.
    if (placement == AdvertPlacement::Rewarded && Hub().MState != currentState)
        Hub().Transition(currentState);
}

void AdsManager::OnShowComplete(AdvertPlacement placement, AdvertOutcome outcome)
{
    if (placement == AdvertPlacement::Rewarded && outcome == AdvertOutcome::Watched)
        OnRewardSuccess();
    isAdsActive = false;
}

void AdsManager::OnRewardSuccess()
{
    const RewardAdsType paid = std::exchange(adsType, RewardAdsType::None);
    if (const auto payer = payers.find(paid); payer != payers.end())
        payer->second();
    else
        Log::Info("An advert of type {} pays nothing", static_cast<int>(paid));
    // Whatever it paid, it counts as watched for the daily tasks.
    Hub().events.Send(AdvertWatched{});
}

} // namespace torvask
