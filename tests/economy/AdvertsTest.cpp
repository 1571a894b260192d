// The adverts and the advert ladder, called directly in the running game.
#include "data/GlobalUserData.h"
#include "economy/ads/AdsLadder.h"
#include "economy/ads/AdsManager.h"
#include "economy/ads/AdsRewardManager.h"
#include "economy/loot/LootboxesGachaViewer.h"
#include "economy/store/IAPManager.h"
#include "engine/scene/Object.h"
#include "hub/HubTest.h"

namespace torvask {
namespace {

class Adverts : public HubTest {
protected:
    AdsRewardManager& Ladder() { return *hub->adsRewardManager; }
    AdsManager& Ads() { return *hub->adsManager; }
    int Blitz() { return hub->userData->data.blitz; }

    // A failed ASSERT here leaves only this helper, so the calling test would carry on with the
    // ladder not open.
    void OpenLadder()
    {
        Ladder().Init();
        Run(1.2f);
        ASSERT_EQ(hub->MState, MenuState::RewardAds);
    }

    /// Taps the rung to watch, and waits until its prize has been shown and the ladder is back.
    void WatchRung()
    {
        // The index is read at each call, so calling this again climbs the ladder: first rung 0,
        // then rung 1, and so on.
        Ladder().PressButtonAds(Ladder().indexAds());
        Run(17);
        Run(9);
        TakePrize();
    }

    /// The blitz reveal holds its count until the player taps on.
    void TakePrize()
    {
        hub->gachaViewer->ProceedAction();
        Run(1);
    }
};

// The order fixes the number that SCOPED_TRACE prints for a failing case: 0 Watched, 1 Skipped, 2
// OfflineBefore, 3 OfflineDuring.
enum class Ending { Watched, Skipped, OfflineBefore, OfflineDuring };

TEST_F(Adverts, ARungPaysOnlyAnAdvertWatchedToItsEndAndAFailureLeavesTheStoreUsable)
{
    struct Case {
        Ending ending;
        bool pays;
    };
    // Watched has to come last. It is the one ending that moves the ladder on, and the other three
    // press rung 0 again and expect the index still to be 0.
    for (const auto [ending, pays] : {Case{Ending::Skipped, false}, Case{Ending::OfflineBefore, false},
                                      Case{Ending::OfflineDuring, false}, Case{Ending::Watched, true}}) {
        SCOPED_TRACE(static_cast<int>(ending));
        OpenLadder();
        const int blitz = Blitz();
        // The network is down only for the press itself. It is back before the first frame runs,
        // so a refusal must have been decided at the press and must not turn into a late advert.
        network.reachable = ending != Ending::OfflineBefore;
        Ladder().PressButtonAds(0);
        network.reachable = true;
        Run(0.1f);
        EXPECT_EQ(Ads().isAdsActive, ending != Ending::OfflineBefore);
        // The two waits stand on either side of the limit: about 3.1 s in there is no Skip, about
        // 5.6 s in there is.
        if (ending == Ending::Skipped) {
            Run(3);
            EXPECT_FALSE(CanTap("Skip")) << "not before 5 s";
            Run(2.5f);
            ASSERT_TRUE(CanTap("Skip"));
            Ads().GetObject().Get<AdvertReel>()->Skip();
        }
        // The advert is already 8 s in when the network goes, and the network stays away for the
        // next 17 s, so the advert cannot reach its end online.
        if (ending == Ending::OfflineDuring) {
            Run(8);
            network.reachable = false;
        }
        Run(17);
        network.reachable = true;
        Run(9);
        // Only a paid rung has a reveal waiting for a tap.
        if (pays)
            TakePrize();
        EXPECT_FALSE(Ads().isAdsActive);
        EXPECT_EQ(Blitz(), pays ? blitz + 15 : blitz);
        EXPECT_EQ(Ladder().indexAds(), pays ? 1 : 0);
        EXPECT_EQ(hub->MState, MenuState::RewardAds);
    }
}

TEST_F(Adverts, TheWholeLadderPaysItsBlitzAndABoxAndIsSavedDone)
{
    OpenLadder();
    const int blitz = Blitz();
    for (int rung = 0; rung < boxRung; ++rung)
        WatchRung();
    // The four blitz rungs add 125 in all, and the index then stands on the box rung.
    EXPECT_EQ(Blitz(), blitz + 15 + 25 + 35 + 50);
    EXPECT_EQ(Ladder().indexAds(), 4);

    Ladder().PressButtonAds(boxRung);
    // WatchRung does not fit this rung: its prize is a box on the pedestal, so there is no blitz
    // count to tap through.
    Run(16);
    EXPECT_TRUE(CanTap("OpenBoxes")) << "a Rare box stands on the pedestal";
    // The record is read back from the store and not from the ladder's memory, which shows that
    // finishing the last rung was saved.
    const auto stored = ReadAdsPlayerData(platform.store.GetString(AdsRewardManager::key));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->indexAds, 5);
    for (const AdsRewardManager::AdsRewardButton& rung : Ladder().adsButton)
        EXPECT_EQ(rung.state, AdsButtonState::Done);
}

TEST_F(Adverts, TheLadderStartsAgainEightHoursOnButOnlyOnceARun)
{
    OpenLadder();
    WatchRung();
    ASSERT_EQ(Ladder().indexAds(), 1);
    // A fresh install has used this run's reset.
    clock.Advance(DateTime::ticksPerSecond * 3600 * 9);
    // Nine hours are past the window, yet reopening within the same run leaves the index at 1.
    Ladder().Close();
    Run(1.2f);
    OpenLadder();
    EXPECT_EQ(Ladder().indexAds(), 1);

    // The next run: the record is read again, and the window has passed.
    Ladder().isReset = false;
    // Clearing the flag and loading again stands in for a new start of the game.
    Ladder().LoadAdsPlayerData();
    Ladder().Close();
    Run(1.2f);
    OpenLadder();
    EXPECT_EQ(Ladder().indexAds(), 0);
    // The last digit is left open because a few seconds of the new eight hours have already run
    // off.
    EXPECT_TRUE(Shows("RESET IN : 07:59:5"));
}

TEST_F(Adverts, ADamagedLadderRecordIsKeptAsideAndTheLadderStartsAgain)
{
    // Three kinds of damage: text cut off, valid JSON of the wrong shape, and a field of the wrong
    // type.
    for (const char* stored : {"{\"indexAds\": 3", "[1, 2]", "{\"indexAds\": \"three\", \"lastAdsRewardAccess\": 0}"}) {
        SCOPED_TRACE(stored);
        platform.store.SetString(AdsRewardManager::key, stored);
        Ladder().isReset = false;
        Ladder().LoadAdsPlayerData();
        EXPECT_EQ(Ladder().indexAds(), 0);
        // The damaged text is kept word for word under a second key, while the ladder's own key
        // holds a readable record again.
        EXPECT_EQ(platform.store.GetString("AdsData.unreadable"), stored);
        EXPECT_TRUE(ReadAdsPlayerData(platform.store.GetString(AdsRewardManager::key)));
    }
    // An index past the end is not damage: 9 is read as 5, the value of a finished ladder.
    EXPECT_EQ(ReadAdsPlayerData(R"({"indexAds": 9, "lastAdsRewardAccess": 5})")->indexAds, 5);
}

TEST_F(Adverts, TheBackKeyClosesTheLadder)
{
    OpenLadder();
    hub->Back();
    Run(1.2f);
    EXPECT_EQ(hub->MState, MenuState::Menu);
    EXPECT_FALSE(Ladder().isOpen);
}

TEST_F(Adverts, AVipSeesNoInterstitialAndOthersCanSkipOneAtOnce)
{
    // The pass is put straight into the owned set, so no purchase has to run first.
    hub->IAPManager->owned.insert(IAPManager::vipProduct);
    Ads().ShowInterstitialAds();
    Run(0.1f);
    EXPECT_FALSE(Ads().isAdsActive);

    hub->IAPManager->owned.clear();
    const int blitz = Blitz();
    Ads().ShowInterstitialAds();
    Run(0.1f);
    EXPECT_TRUE(Ads().isAdsActive);
    // Skip is there after 0.1 s, unlike on a rung's advert, which holds it back for 5 s.
    EXPECT_TRUE(CanTap("Skip"));
    // Nobody taps Skip here: the interstitial ends by itself within this time, and it pays
    // nothing.
    Run(7);
    EXPECT_FALSE(Ads().isAdsActive);
    EXPECT_EQ(Blitz(), blitz);
}

} // namespace
} // namespace torvask
