// The login calendar: which day is due, what a claim pays, and bad stamps that must not pay twice or stop it.
#include "../hub/HubTest.h"
#include "data/GlobalUserData.h"
#include "economy/loot/LootboxesVisualizer.h"
#include "worldmap/daily/DailyRewardManager.h"

namespace torvask {
namespace {

constexpr std::int64_t hour = 3600 * DateTime::ticksPerSecond;

/// All that a box can pay: parts, blueprints, credit and blitz.
int Holdings(const User& user)
{
    int sum = user.credit + user.blitz;
    for (const auto& [part, count] : user.bag)
        sum += count;
    for (const auto& [part, count] : user.blueprintContainer)
        sum += count;
    return sum;
}

class DailyReward : public HubTest {
protected:
    DailyRewardManager& Calendar() { return *hub->dailyRewardManager; }

    void Open()
    {
        Calendar().Show();
        Run(1.2f);
        ASSERT_EQ(hub->MState, MenuState::DailyReward);
    }

    /// Claims what is due, and lets its prize play out.
    bool Claim()
    {
        const bool claimed = Calendar().ClaimPrize();
        Run(8);
        if (hub->MState != MenuState::DailyReward)
            Open();
        return claimed;
    }

    int Due()
    {
        Calendar().CheckRewardStatus();
        return Calendar().calendar.availableDay;
    }
};

TEST_F(DailyReward, ConsecutiveDaysPayInTurnAndAGapStartsTheWeekAgain)
{
    Open();
    EXPECT_EQ(Due(), 1);
    EXPECT_TRUE(Shows("WELCOME BACK! YOUR GIFT IS READY!"));
    const int credit = hub->userData->data.credit;
    const int collected = hub->userData->data.creditCollected;
    EXPECT_TRUE(Claim());
    EXPECT_EQ(hub->userData->data.credit, credit + 1000);
    EXPECT_EQ(hub->userData->data.creditCollected, collected + 1000);
    EXPECT_FALSE(Claim());
    EXPECT_EQ(hub->userData->data.credit, credit + 1000);

    clock.Advance(23 * hour + 59 * 60 * DateTime::ticksPerSecond);
    EXPECT_EQ(Due(), 0);
    Run(0.2f);
    EXPECT_TRUE(Shows("Come back in"));
    clock.Advance(60 * DateTime::ticksPerSecond);
    EXPECT_EQ(Due(), 2);
    EXPECT_EQ(Calendar().StateOf(1), DailyRewardState::Claimed);
    EXPECT_EQ(Calendar().StateOf(3), DailyRewardState::UnclaimUnavailable);
    const int blitz = hub->userData->data.blitz;
    EXPECT_TRUE(Claim());
    EXPECT_EQ(hub->userData->data.blitz, blitz + 10);

    clock.Advance(49 * hour); // a missed day
    EXPECT_EQ(Due(), 1);
    EXPECT_EQ(Calendar().StateOf(2), DailyRewardState::UnclaimUnavailable);
}

TEST_F(DailyReward, AfterTheLastDayTheCycleStartsAgain)
{
    platform.store.SetInt("LastReward", 7);
    platform.store.SetString("LastRewardTime", DateTime{hub->netTime()}.AddSeconds(-25 * 3600).ToIso8601());
    EXPECT_EQ(Due(), 1);
}

TEST_F(DailyReward, ABadOrFutureStampPaysNothingTwiceAndLocksNothing)
{
    Open();
    ASSERT_TRUE(Claim());
    const int credit = hub->userData->data.credit;

    // A clock turned back three days: nothing is due, and a day must then pass again.
    clock.Advance(-72 * hour);
    EXPECT_EQ(Due(), 0);
    clock.Advance(72 * hour);
    EXPECT_EQ(Due(), 0);
    EXPECT_FALSE(Claim());
    EXPECT_EQ(hub->userData->data.credit, credit);

    // A stored time that is no date starts the cycle again, and the screen still claims and closes.
    platform.store.SetString("LastRewardTime", "yesterday-ish");
    EXPECT_EQ(Due(), 1);
    EXPECT_TRUE(Claim());
    Calendar().Close();
    Run(1.2f);
    EXPECT_EQ(hub->MState, MenuState::Menu);
}

TEST_F(DailyReward, TheClaimIsStoredInTheFrameThatPaysIt)
{
    Open();
    const int credit = hub->userData->data.credit;
    ASSERT_TRUE(Calendar().ClaimPrize());
    // Before the panel counts anything up, the store holds both the claimed day and the credit.
    EXPECT_EQ(platform.store.GetInt("LastReward"), 1);
    EXPECT_NE(platform.store.GetString("userData").find(fmt::format("\"credit\": {}", credit + 1000)),
              std::string::npos);
}

// Day 4 is a Common box: a chest in the first free slot, shown on the pedestal until the player goes on. With the
// free slots taken (the third waits for a boss), the box is opened there and then instead, and is the player's.
TEST_F(DailyReward, ABoxDayIsAChestInASupplySlotOrElseOpensAtOnce)
{
    const auto boxDayIsDue = [&] {
        platform.store.SetInt("LastReward", 3);
        platform.store.SetString("LastRewardTime", DateTime{hub->netTime()}.AddSeconds(-25 * 3600).ToIso8601());
        ASSERT_EQ(Due(), 4);
    };
    User& user = hub->userData->data;
    LootboxesVisualizer& pedestal = *hub->lootboxVisualizer;
    Open();
    boxDayIsDue();
    ASSERT_TRUE(Calendar().ClaimPrize());
    Run(1);
    EXPECT_EQ(user.supplies[0].state, SupplyDropState::Occupied);
    EXPECT_EQ(user.supplies[0].type, SupplyDropType::Common);
    EXPECT_EQ(user.supplies[1].state, SupplyDropState::Empty);
    EXPECT_TRUE(pedestal.isOpen);
    EXPECT_TRUE(Shows("Sent to your supply drops"));
    EXPECT_FALSE(CanTap("OpenBoxes")) << "it opens from its slot";
    ASSERT_TRUE(CanTap("Dismiss"));
    pedestal.OpenBoxes();
    Run(3);
    EXPECT_TRUE(pedestal.isOpen) << "a tap on the box does not open it here";

    user.supplies[1] = user.supplies[0];
    const int before = Holdings(user);
    boxDayIsDue();
    ASSERT_TRUE(Calendar().ClaimPrize());
    Run(1);
    EXPECT_EQ(user.supplies[2].state, SupplyDropState::Empty);
    ASSERT_TRUE(CanTap("OpenBoxes"));
    EXPECT_TRUE(Shows("Daily Reward"));
    EXPECT_GT(Holdings(user), before) << "the box is the player's as it comes out";
}

} // namespace
} // namespace torvask
