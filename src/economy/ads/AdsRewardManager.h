// The advert ladder of the main menu: five rewarded adverts, watched in order; four pay blitz and the fifth opens a
// Rare loot box. It starts again 8 hours (on the network clock) after its last reset, at most once a run.
#pragma once

#include "economy/ads/AdsLadder.h"
#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

#include <array>
#include <cstdint>

namespace torvask {

class Store;

class AdsRewardManager : public Component {
public:
    static constexpr const char* key = "AdsData";

    struct AdsRewardButton {
        AdsButtonType type = AdsButtonType::Blitz;
        AdsButtonState state = AdsButtonState::Lock;
        int blitz = 0;
        ui::Widget* root = nullptr;
    };

    explicit AdsRewardManager(Store& keyValues) : store(keyValues) {}

    std::array<AdsRewardButton, adsRungs> adsButton;
    bool isOpen = false;
    /// The ladder was reset in this run of the game.
    bool isReset = false;
    AdsPlayerData adsPlayer;
    /// Device-clock ticks at which the current window began.
    std::int64_t firstOpenAds = 0;
    /// Seconds until the next reset.
    float countdown = 0;

    int indexAds() const { return adsPlayer.indexAds; }

    /// Once, when the hub is made.
    void LoadAdsPlayerData();
    /// The main menu's button.
    void Init();
    void Close();
    void PressButtonAds(int rung);
    void ProceedUnlockNextAds();
    void SetDoneVideoBox();
    void ResetAds();
    void RefreshWaitTime();
    void SaveAdsPlayerData();

    void Created() override;
    void Frame() override;
    void Disabled() override { SaveAdsPlayerData(); }

private:
    void OnClick(int rung);
    void RefreshRungs();
    void PayBlitz();
    void PayBox();
    void SetTimer(float seconds);

    Store& store;
    ui::Widget* screen = nullptr;
};

} // namespace torvask
