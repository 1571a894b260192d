/*
 * Runs the ladder's screen from the one saved index. A click on the open rung goes through
 * PressButtonAds to AdsManager, which calls back PayBlitz or PayBox once the advert has been
 * watched to its end; they move the index, save it and show the prize. Beside this runs the reset:
 * the countdown is worked out from network time when the screen opens, lowered each frame while it
 * shows, and ends in ResetAds. The state of the buttons is derived, so RefreshRungs must follow a
 * change of the index.
 */
#include "economy/ads/AdsRewardManager.h"

#include "data/HarluneUtil.h"
#include "economy/ads/AdsManager.h"
#include "economy/ads/AdvertTerms.h"
#include "economy/loot/Lootboxes.h"
#include "economy/loot/LootboxesGachaViewer.h"
#include "economy/loot/LootboxesVisualizer.h"
#include "economy/rewards/MiscRewardContainer.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Widgets.h"
#include "hub/GameManager.h"
#include "platform/Platform.h"
#include "ui/audio/SoundSFX.h"
#include "ui/notification/NotificationManager.h"
#include "ui/notification/Phrasebook.h"
#include "ui/panels/PanelManager.h"

namespace torvask {
namespace {

std::int64_t DeviceNow()
{
    return Platform::Get().clock.Now().ticks;
}

} // namespace

void AdsRewardManager::Created()
{
    screen = &ui::Load("economy/ladder", *Hub().panel->twRewardAds);
    screen->OnClick("Close", [this] { Close(); });
    for (int rung = 0; rung < adsRungs; ++rung) {
        AdsRewardButton& button = adsButton[static_cast<std::size_t>(rung)];
        button.type = RungType(rung);
        // The terms hold amounts for the blitz rungs alone, so the Box rung must not index the
        // list and takes 0 instead.
        button.blitz =
            button.type == AdsButtonType::Blitz ? AdvertTerms::Get().rungBlitz[static_cast<std::size_t>(rung)] : 0;
        // The widgets count from one, so rung 0 is "Rung1". The handler copies `rung`, as the
        // loop's variable is gone by the time of a click.
        button.root = &screen->OnClick(fmt::format("Rung{}", rung + 1), [this, rung] { OnClick(rung); });
        auto& picture = button.root->Get<ui::Sprite>("Picture");
        auto& prize = button.root->Get<ui::Label>("Prize");
        if (button.type == AdsButtonType::Blitz) {
            picture.SetImage("icons/blitz");
            prize.SetText(fmt::format("+{}", button.blitz));
        } else {
            picture.SetImage("loot/box_rare");
            prize.SetText("");
        }
    }

    AdsManager& ads = *Hub().adsManager;
    ads.OnReward(RewardAdsType::AdsBlitz, [this] { PayBlitz(); });
    ads.OnReward(RewardAdsType::AdsVideoBox, [this] { PayBox(); });
    // The back key closes the ladder as its close button does, saving it and clearing `isOpen`.
    Hub().screens.Add(Screen{.state = MenuState::RewardAds, .back = [this] {
                                 Close();
                                 return BackKey::Kept;
                             }});
    // Comes after the buttons are bound: a missing or unreadable record leads to ResetAds, whose
    // RefreshRungs goes through every button's `root`.
    LoadAdsPlayerData();
}

void AdsRewardManager::LoadAdsPlayerData()
{
    if (!store.Has(key))
        return ResetAds();
    const std::optional<AdsPlayerData> stored = ReadAdsPlayerData(store.GetString(key));
    if (!stored) {
        Log::Warning("The advert ladder could not be read, and starts anew");
        // The raw value is set aside under "AdsData.unreadable" first, because ResetAds saves a
        // new record over the old key.
        store.Set(fmt::format("{}.unreadable", key), *store.Get(key));
        return ResetAds();
    }
    adsPlayer = *stored;
    firstOpenAds = adsPlayer.lastAdsRewardAccess;
    Log::Info("<color=yellow>Ads Reward Player Data Loaded</color>");
}

void AdsRewardManager::Init()
{
    if (Hub().internetOFF()) {
        Hub().notification->AlertNotification("Connection Failure!");
        return SoundSFX::PlayAlertSFXButton();
    }
    // The waiting time comes first, as it may reset the ladder. The rungs are then redrawn in
    // either case, since a record that loads well does not draw them itself.
    RefreshWaitTime();
    RefreshRungs();
    Hub().Transition(MenuState::RewardAds);
    isOpen = true;
    SoundSFX::PlaySFXButton();
}

void AdsRewardManager::Close()
{
    // The menu is entered only from the ladder's own screen, so closing it after the hub has moved
    // elsewhere does not pull the player back.
    if (Hub().MState == MenuState::RewardAds)
        Hub().Transition(MenuState::Menu);
    SaveAdsPlayerData();
    isOpen = false;
}

void AdsRewardManager::OnClick(int rung)
{
    // A locked or finished rung only sounds the alert; RungStates gives Unlock to the rung at the
    // index alone.
    if (adsButton[static_cast<std::size_t>(rung)].state != AdsButtonState::Unlock)
        return SoundSFX::PlayAlertSFXButton();
    if (Hub().internetOFF()) {
        Hub().notification->AlertNotification("Connection Failure!");
        return SoundSFX::PlayAlertSFXButton();
    }
    PressButtonAds(rung);
    SoundSFX::PlayNavSFX();
}

void AdsRewardManager::PressButtonAds(int rung)
{
    // Checked again here because this method is public and can be called without OnClick. With the
    // whole ladder done the index is 5, which matches no button, so no advert starts.
    if (Hub().internetOFF() || rung != indexAds())
        return;
    AdsManager& ads = *Hub().adsManager;
    if (RungType(rung) == AdsButtonType::Box)
        ads.ShowRewardsAdsVideoBox();
    else
        ads.ShowRewardsAdsBlitz(adsButton[static_cast<std::size_t>(rung)].blitz);
}

// The rung is climbed and saved before its prize is shown, and the prize is the player's from the moment it shows:
// a power cut in between loses neither.
void AdsRewardManager::PayBlitz()
{
    // The index moves from, say, 1 to 2 here, while the amount shown below is the one AdsManager
    // kept when the advert was asked for.
    ProceedUnlockNextAds();
    Hub().miscReward->SetPrizeLabel("Reward");
    Hub().gachaViewer->CommenceViewRewardBlitz(Hub().adsManager->blitzReward, false);
}

void AdsRewardManager::PayBox()
{
    // This only sets the index, unlike ProceedUnlockNextAds, so the save and the redraw have to
    // follow here.
    SetDoneVideoBox();
    SaveAdsPlayerData();
    RefreshRungs();
    Hub().miscReward->SetPrizeLabel("Reward");
    Hub().lootboxVisualizer->InitViewGachaBoxes(LootBoxType::Rare);
}

void AdsRewardManager::ProceedUnlockNextAds()
{
    // The index stops at 5. The step from 3 to 4 opens the Box rung.
    if (adsPlayer.indexAds < adsRungs) {
        ++adsPlayer.indexAds;
        Log::Info("indexAds: {}", adsPlayer.indexAds);
    }
    RefreshRungs();
    SaveAdsPlayerData();
}

void AdsRewardManager::SetDoneVideoBox()
{
    adsPlayer.indexAds = adsRungs;
}

void AdsRewardManager::ResetAds()
{
    // Once the countdown has run out, Frame calls this on every frame. The latch makes the later
    // calls do nothing, so progress made since the reset is not wiped. A reset made while loading
    // counts as the one for this run too.
    if (isReset)
        return;
    adsPlayer = {.indexAds = 0, .lastAdsRewardAccess = DeviceNow()};
    firstOpenAds = adsPlayer.lastAdsRewardAccess;
    Log::Info("<color=yellow>Ads Reset</color>");
    countdown = HarluneUtil::TimeDataInternet(firstOpenAds, AdvertTerms::Get().ladderHours, Hub().netTime());
    RefreshRungs();
    SaveAdsPlayerData();
    isReset = true;
}

void AdsRewardManager::RefreshWaitTime()
{
    if (Hub().internetOFF())
        return screen->Get<ui::Label>("Timer").SetText(Translated("Couldnt Reach Server"));
    // Until the network time is there, the label and the countdown keep what they had, rather than
    // a reset being decided without a clock.
    if (Hub().netTimeIsNotReady())
        return;
    // Worked out anew from the window's start, because Frame does not lower the countdown while
    // the ladder is closed or offline.
    countdown = HarluneUtil::TimeDataInternet(firstOpenAds, AdvertTerms::Get().ladderHours, Hub().netTime());
    if (countdown < 1)
        ResetAds();
    else
        SetTimer(countdown);
}

void AdsRewardManager::Frame()
{
    if (!isOpen || Hub().MState != MenuState::RewardAds || Hub().internetOFF())
        return;
    // Real time is used, so the timer does not depend on the pace of the game's own clock. The
    // reset comes at one second left, not at zero.
    countdown -= Time::RealDelta();
    if (countdown > 1)
        SetTimer(countdown);
    else
        ResetAds();
}

void AdsRewardManager::SetTimer(float seconds)
{
    screen->Get<ui::Label>("Timer").SetText(Translated(LadderTimerText(seconds)));
}

void AdsRewardManager::RefreshRungs()
{
    // With index 2, rungs 0 and 1 show only "Done", rung 2 shows its content with "Watch" and
    // "Lit", and rungs 3 and 4 show their content under "Lock".
    const auto states = RungStates(adsPlayer.indexAds);
    for (std::size_t rung = 0; rung < adsButton.size(); ++rung) {
        AdsRewardButton& button = adsButton[rung];
        button.state = states[rung];
        button.root->Get("Lock").SetActive(button.state == AdsButtonState::Lock);
        button.root->Get("Content").SetActive(button.state != AdsButtonState::Done);
        button.root->Get("Done").SetActive(button.state == AdsButtonState::Done);
        button.root->Get("Watch").SetActive(button.state == AdsButtonState::Unlock);
        button.root->Get("Lit").SetActive(button.state == AdsButtonState::Unlock);
    }
}

void AdsRewardManager::SaveAdsPlayerData()
{
    store.SetString(key, ToJson(adsPlayer));
}

} // namespace torvask
