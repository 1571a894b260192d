// What a race pays, what a loot box gives, and where a supply drop goes.
#include "data/Catalogue.h"
#include "data/User.h"
#include "economy/loot/Lootboxes.h"
#include "economy/rewards/RacePayout.h"
#include "economy/supply/SupplyDropManager.h"
#include "engine/core/Engine.h"

#include <gtest/gtest.h>
#include <limits>

namespace torvask {
namespace {

TEST(RacePayout, AddsThePointTheRaceAndTheRoad)
{
    const RewardData race{.credit = 350, .blitz = 6, .creditCollect = 40};
    // Row one: 800 + 350 + 40 = 1190 credit, 15 + 6 = 21 blitz, and twice 75 experience. A road
    // won before loses its own 15 blitz and nothing else. A VIP gets a quarter more on the road's
    // part alone, rounded down: 1003 + 250 + 390 = 1643 credit and 15 + 3 + 6 = 24 blitz. The last
    // row must stop at the top of int and not wrap.
    const struct {
        RaceTerms terms;
        int credit, blitz, exp;
    } cases[] = {
        {{.credit = 800, .blitz = 15, .exp = 75}, 1190, 21, 150},
        {{.credit = 800, .blitz = 15, .exp = 75, .wonBefore = true}, 1190, 6, 150},
        {{.credit = 1003, .blitz = 15, .exp = 75, .vip = true}, 1643, 24, 224},
        {{.credit = std::numeric_limits<int>::max(), .blitz = std::numeric_limits<int>::max(), .exp = 75, .vip = true},
         std::numeric_limits<int>::max(),
         std::numeric_limits<int>::max(),
         224},
    };
    for (const auto& [terms, credit, blitz, exp] : cases) {
        EXPECT_EQ(RaceCreditPayout(terms, race), credit);
        EXPECT_EQ(RaceBlitzPayout(terms, race), blitz);
        EXPECT_EQ(RaceExpPayout(terms, race, {}), exp);
    }
}

TEST(RacePayout, SkillsRaiseTheExperienceByTheirPercentages)
{
    const ExpSkills skills{.always = 15, .withNearMiss = 10, .withDrafting = 20};
    // The percentages are added up before they are applied to the doubled 200: 15% gives 230, 15 +
    // 10 gives 250, 15 + 10 + 20 gives 290. Multiplied one after another, the second would be 253.
    EXPECT_EQ(RaceExpPayout({.exp = 100}, {}, skills), 230);
    EXPECT_EQ(RaceExpPayout({.exp = 100}, {.avoidCrash = 7}, skills), 250);
    EXPECT_EQ(RaceExpPayout({.exp = 100}, {.avoidCrash = 7, .drafting = 1}, skills), 290);
}

TEST(Lootboxes, TheNumberWalksTheWeights)
{
    Engine engine;
    Lootboxes loot;
    loot.Init();
    std::map<LootBoxType, int> hits;
    // Every number from 0 to total - 1 is tried once, so the hits equal the weights exactly and
    // nothing is left to chance.
    for (int number = 0; number < loot.total; ++number) {
        loot.randomNum = number;
        loot.GenerateLoot();
        ++hits[loot.reward->type];
    }
    using enum LootBoxType;
    EXPECT_EQ(hits, (std::map<LootBoxType, int>{{Common, 61}, {Rare, 30}, {Epic, 9}}));

    for (const LootBoxType type : {Epic, Rare, Common}) {
        // SetLootChance picks a number inside the wanted type's span, which holds only while the
        // weights are unchanged.
        loot.SetLootChance(type);
        loot.GenerateLoot();
        EXPECT_EQ(loot.reward->type, type);
    }

    const LootReward* previous = loot.reward;
    // Common falls from 61 to 50, so the weights end at 50 + 30 + 9 = 89. The number for Epic
    // matches no box, and the last reward stays in place.
    loot.boxes[0].chance = 50;
    loot.SetLootChance(Epic);
    loot.GenerateLoot();
    EXPECT_EQ(loot.reward, previous) << "95 lies beyond the weights";
}

TEST(SupplyDrops, FillTheOpenSlotsAndAreThenDiscarded)
{
    Engine engine;
    User user;
    SupplyDropManager drops(user);
    EXPECT_TRUE(drops.AddSupplyDrop(SupplyDropType::Epic));
    EXPECT_TRUE(drops.AddSupplyDrop(SupplyDropType::Common));
    // Two slots are open at first, so the third drop is refused, and the closed slot is left
    // Empty.
    EXPECT_FALSE(drops.AddSupplyDrop(SupplyDropType::Rare));
    EXPECT_EQ(user.supplies[0].countdownStart, TimeSpan::FromHours(15));
    EXPECT_GE(user.supplies[0].blitzFee, 50);
    EXPECT_EQ(user.supplies[2].state, SupplyDropState::Empty);

    // The first boss's defeat opens the third slot, and the same kind of drop that was refused now
    // goes in.
    user.AddDefeatedBosses(Catalogue::Get().bosses[0].bossId);
    EXPECT_TRUE(drops.AddSupplyDrop(SupplyDropType::Rare));
    EXPECT_EQ(user.supplies[2].type, SupplyDropType::Rare);
}

} // namespace
} // namespace torvask
