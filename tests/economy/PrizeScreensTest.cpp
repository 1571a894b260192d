// The results, the level-up, the loot reveal and the lesser prizes, on the real hub.
#include "../hub/HubTest.h"
#include "data/Catalogue.h"
#include "data/GlobalUserData.h"
#include "economy/level/PlayerStatus.h"
#include "economy/loot/LootRewardRaceViewer.h"
#include "economy/rewards/RewardManager.h"
#include "engine/ui/Widget.h"
#include "ui/panels/PanelManager.h"
#include "worldmap/WorldMapHandler.h"
#include "worldmap/tasks/DailyTaskManager.h"
#include "worldmap/tasks/TaskPrizes.h"

namespace torvask {
namespace {

class PrizeScreens : public HubTest {
protected:
    User& Record() const { return hub->userData->data; }

    // The id must be in the catalogue, because the search result is dereferenced without a look at
    // whether it was found.
    static const LootReward& Bundle(const std::string& id)
    {
        return *std::ranges::find(Catalogue::Get().bundles, id, &LootReward::id);
    }

    // The record is written first, since Init rebuilds the level and experience on show from it.
    // In the other order the status would keep its old values.
    void StandAt(int level, float totalExp) const
    {
        Record().level = level;
        Record().totalExp = totalExp;
        hub->playerStatus->Init();
    }
};

TEST_F(PrizeScreens, TheResultsPayTheRoadsCreditAndAnnounceOnlyADropThatWasStored)
{
    hub->worldMap->Race();
    Run(18);
    ASSERT_EQ(hub->RState, RaceState::RaceBegin);
    // The win is set by hand, so the figures on the results come from the reward below and not
    // from driving.
    hub->RState = RaceState::Win;
    const RewardData race{.raceType = RaceType::Touge,
                          .distance = 1300.4,
                          .credit = 350,
                          .creditCollect = 45,
                          .gainDrop = true,
                          .dropType = SupplyDropType::Rare,
                          .star = 1};
    // 395 is the race's own credit, 350 + 45, which the results also show as a line. The road's
    // base credit comes on top.
    const int payout = hub->worldMap->baseRewardCredit() + 395;
    // Two supply slots are open at the start, so the third drop finds no place. It must not be
    // announced, but the credit is paid all the same.
    for (const bool slotIsFree : {true, true, false}) {
        // Read anew in each pass, because the pass before has already raised the balance.
        const int before = Record().credit;
        hub->panel->twFinish->PlayForward();
        hub->rewardManager->ShowReward(race);
        Run(9.5f);
        EXPECT_EQ(Shows("You Got : Rare boxes"), slotIsFree);
        for (const char* line : {"Position : 1st", "Biggest Chain Drift : ", "Distance : 1300.4mt", "395"})
            EXPECT_TRUE(Shows(line)) << line;
        Run(8);
        EXPECT_EQ(Record().credit, before + payout);
        EXPECT_TRUE(CanTap("Next"));
    }
}

TEST_F(PrizeScreens, AGainRaisesOneLevelAndCarriesTheRest)
{
    // The first level costs 1000, so 4000 are carried over. That is more than the 3000 the next
    // level costs, but a gain raises one level at most and the rest waits for the next gain.
    hub->playerStatus->GainExp(5000);
    Run(12);
    EXPECT_EQ(Record().level, 1);
    EXPECT_EQ(hub->playerStatus->currentExp, 4000);

    // A single point is enough to set off the waiting level: 4001 less 3000 leaves 1001.
    hub->playerStatus->GainExp(1);
    Run(12);
    EXPECT_EQ(Record().level, 2);
    EXPECT_EQ(Record().skillPoint, 2);
    // Bundles are numbered one above the record's level: reaching level 1 pays "level_2", reaching
    // level 2 pays "level_3".
    EXPECT_EQ(Record().creditCollected, Bundle("level_2").rewardCredit + Bundle("level_3").rewardCredit);

    hub->playerStatus->Init();
    Run(1);
    EXPECT_TRUE(Shows("1001 / 5000")) << "rebuilt from the record, less both finished levels";
}

TEST_F(PrizeScreens, TheTopLevelGivesACarAndThenTakesNoExperience)
{
    const std::string& car = Bundle("level_5").prizeCar.car->carId;
    // Ten points short of the 19000 at which the last level is reached.
    StandAt(3, 18990);
    hub->playerStatus->GainExp(10);
    Run(5);
    EXPECT_TRUE(Shows("Unlocked : " + car));
    Run(8);
    EXPECT_TRUE(Record().garage.contains(car));

    // Set to Wait by hand, so that Run afterwards can only come from GainExp. No frame passes in
    // between, so at the top level the wait must be released at once.
    hub->rewardManager->state = RewardManager::WaitState::Wait;
    hub->playerStatus->GainExp(50000);
    EXPECT_EQ(hub->rewardManager->state, RewardManager::WaitState::Run);
    // The 50000 are dropped whole: the total stays at 18990 + 10.
    EXPECT_EQ(Record().totalExp, 19000);
    EXPECT_EQ(Record().level, 4);
}

TEST_F(PrizeScreens, ASaveHoldsTheLevelsPrizeAndTheScreenDoesNotPayItAgain)
{
    const LootReward& prize = Bundle("level_2");
    const Loot& line = prize.loot.back();
    // A copy, not a reference, so it keeps the old balances while the record changes.
    const User before = Record();
    // Checked twice: when the game loses focus, and after the level-up screen has run. A prize
    // paid by the screen as well would show in the second check.
    const auto expectPaidOnce = [&] {
        EXPECT_EQ(Record().credit, before.credit + prize.rewardCredit);
        EXPECT_EQ(Record().blitz, before.blitz + prize.rewardBlitz);
        EXPECT_EQ(Record().bag.ValueOr(line.carParts->partsId, 0),
                  before.bag.ValueOr(line.carParts->partsId, 0) + line.quantity);
        EXPECT_EQ(Record().skillPoint, 1);
    };
    hub->playerStatus->GainExp(1000);
    // No frame runs between the gain and the loss of focus, so the prize must be in the record
    // before the screen has shown any of it.
    platform.application.SetFocus(false);
    expectPaidOnce();
    platform.application.SetFocus(true);
    Run(12);
    expectPaidOnce();
    EXPECT_TRUE(Shows(std::to_string(Record().credit)));
}

TEST_F(PrizeScreens, LootWaitsForOneTapAPrizeAndCountsNoStatistics)
{
    const Catalogue& catalogue = Catalogue::Get();
    const User before = Record();
    hub->lootRaceViewer->CommenceView({.loot = {{catalogue.FindPart("blueprint_ryujin"), 2}},
                                       .prizeCar = {.car = &catalogue.StarterCar()},
                                       .rewardCredit = 300,
                                       .rewardBlitz = 10,
                                       .type = LootBoxType::Epic});
    for (const char* shown : {"Blueprint : Ryujin Blueprint x2", "+300", "+10"}) {
        Run(3);
        EXPECT_TRUE(Shows(shown)) << shown;
        // Five taps within 0.15 s. If each one counted, the next prizes would be passed before the
        // loop could see them; one tap may finish only the prize on show.
        for (int tap = 0; tap < 5; ++tap) {
            hub->lootRaceViewer->ProceedAction();
            Run(0.03f);
        }
    }
    Run(2);
    EXPECT_FALSE(hub->lootRaceViewer->isOpen);
    EXPECT_EQ(hub->MState, MenuState::StageSelect);
    EXPECT_EQ(Record().blueprintContainer.ValueOr("blueprint_ryujin", 0), 2);
    EXPECT_EQ(Record().credit, before.credit + 300);
    EXPECT_EQ(Record().blitz, before.blitz + 10);
    // The balances rose by 300 and 10, but the collected totals stay at zero, because loot is not
    // counted as earned.
    EXPECT_EQ(Record().creditCollected + Record().blitzCollected, 0);
}

TEST_F(PrizeScreens, ABalanceAtTheTopOfItsRangeStopsThereOnTheScreenAsInTheRecord)
{
    constexpr int top = std::numeric_limits<int>::max();
    // Credit has room for 5 more and blitz for none, so of the 1707 credit only "+5" may be shown
    // and kept.
    Record().credit = top - 5;
    Record().blitz = top;
    hub->lootRaceViewer->CommenceView({.rewardCredit = 1707, .rewardBlitz = 10, .type = LootBoxType::Common});
    bool sawTheGain = false;
    bool wrapped = false;
    // Looks every quarter of a second for at most 15 s, since the text may stand only briefly, and
    // taps on every eighth look, which is every 2 s.
    for (int step = 0; step < 60 && hub->lootRaceViewer->isOpen; ++step) {
        Run(0.25f);
        sawTheGain |= Shows(fmt::format("{}\n+5", top));
        // A sum that overflowed would turn negative: 1707 on top of this balance wraps to
        // -2147481947, which begins with "-2".
        wrapped |= Shows("-2");
        if (step % 8 == 7)
            hub->lootRaceViewer->ProceedAction();
    }
    EXPECT_TRUE(sawTheGain);
    EXPECT_FALSE(wrapped);
    EXPECT_EQ(Record().credit, top);
    EXPECT_EQ(Record().blitz, top);
}

TEST_F(PrizeScreens, AnAdvertMultipliesTheCreditOnlyAndATaskPaysItsAmount)
{
    hub->rewardManager->rewardCredit = 1000;
    hub->rewardManager->rewardBlitz = 5;
    hub->rewardManager->RewardAds();
    Run(5);
    // The advert doubles the 1000 credit, while the 5 blitz are paid as they are.
    EXPECT_EQ(Record().creditCollected, 2000);
    EXPECT_EQ(Record().blitzCollected, 5);

    PayTaskPrize({.prizeType = DailyTaskNodePrizeType::Blitz, .quantity = 30});
    Run(2);
    EXPECT_TRUE(Shows("Daily Task Prize"));
    // The earlier 5 and the task's 30: the prize pays its quantity with no multiplier.
    EXPECT_EQ(Record().blitzCollected, 35);
}

TEST_F(PrizeScreens, TheDaysCountersHearOfTheRecordAndOutliveTheGame)
{
    Record().AddTotalNearMiss(4);
    hub->taskManager->SaveDailyTask();
    ScoreReports reports;
    // A second manager on the same store stands in for the next start of the game: it knows only
    // what was saved.
    EXPECT_EQ(DailyTaskManager(platform.store, reports).dailyData.nearMissAttempt, 4);

    platform.store.SetString("dailyTask", "{ torn");
    // Text that cannot be read starts the counters from zero, and is kept aside under a key of its
    // own.
    EXPECT_EQ(DailyTaskManager(platform.store, reports).dailyData.nearMissAttempt, 0);
    EXPECT_EQ(platform.store.GetString("dailyTask.unreadable"), "{ torn");
}

} // namespace
} // namespace torvask
