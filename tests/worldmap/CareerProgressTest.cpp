/*
 * Plays the career's rules over the Catalogue and a fresh User, with no race scene. A win is
 * PrepareRace, SetCompleteRace and AddRacesUnlock, in that order, and CheckPresent brings the
 * selection and the zones in line with the record. Results are read from both sides: selection,
 * states and lock reasons from the map, reputation, beaten bosses and zones from the user. To
 * reach a captured point or a beaten boss quickly, a case writes to the user directly and then
 * calls CheckPresent.
 */
#include "worldmap/career/CareerProgress.h"

#include "data/Catalogue.h"
#include "data/User.h"
#include "engine/core/Engine.h"
#include "worldmap/career/GangNames.h"

#include <gmock/gmock.h>
#include <set>

namespace torvask {
namespace {

class Career : public testing::Test {
protected:
    Career() { map.CheckPresent(); }

    RacePoints& Point(const std::string& place) { return *map.FindRacePoint("Point " + place); }

    // ASSERT_TRUE leaves only this helper when the point is locked, so the caller goes on with the
    // race unwon.
    void Win(RacePoints& point)
    {
        ASSERT_TRUE(map.CanRace(point)) << point.id;
        map.PrepareRace(point);
        map.SetCompleteRace();
        map.AddRacesUnlock();
    }

    void Win(std::initializer_list<const char*> places)
    {
        for (const char* place : places) {
            Win(Point(place));
        }
    }

    // Writes the capture and its gang straight into the record, with no clash played, and lets
    // CheckPresent work out what that means for the zone.
    void Capture(const std::string& place, Gangs gang)
    {
        user.SetCapturedRace(Point(place).id);
        user.SetRacePointMark(Point(place).id, gang);
        map.CheckPresent();
    }

    Engine engine;
    User user;
    // Declared after user, because it is built from it.
    CareerProgress map{user, Catalogue::Get()};
};

// Win insists on CanRace, so the container's order must itself be a playable path through the
// whole city.
TEST_F(Career, FirstWinsAloneConquerTheWholeCity)
{
    for (RacePoints* point : map.racePointContainer) {
        Win(*point);
        DistrictContainer& district = map.currentDistrict();
        if (district.state == DistrictState::UnlockBossRace) {
            map.SetBossZoneUnlocked();
        } else if (district.state == DistrictState::WinBossRace) {
            // A district without a targetUnlock has nothing to open: UnlockNewDistrict returns
            // false and raceIndex stays. Elsewhere it moves on by one.
            EXPECT_EQ(map.UnlockNewDistrict(district), district.targetUnlock != nullptr);
            EXPECT_EQ(map.raceIndex, point->raceIndex + (district.targetUnlock ? 1 : 0));
        }
        map.SettleDistrict(district);
    }
    EXPECT_EQ(user.bossDefeated, 15);
    for (const auto& [id, zone] : user.zones) {
        EXPECT_TRUE(zone.claimed && zone.gang == Gangs::Player) << id;
    }
}

TEST_F(Career, AWinOpensAndSelectsTheNextRaceAndItsReplayPaysLess)
{
    // A copy, since the win lowers the rewards in the point's own data.
    const RacePointData designed = Point("1-1B").data;
    EXPECT_FALSE(Point("1-1C").unlock());
    Win({"1-1B"});
    map.CheckPresent();
    EXPECT_EQ(map.race, &Point("1-1C"));
    EXPECT_TRUE(map.isUnlocked());
    EXPECT_EQ(map.districtReputation(), designed.baseRep);
    // Whole-number arithmetic, multiplied before it is divided: a credit of 1005 would give 6030 /
    // 10 = 603.
    EXPECT_EQ(Point("1-1B").data.rewardCredit, designed.rewardCredit * 6 / 10);
    EXPECT_EQ(Point("1-1B").data.rewardBlitz, 0);
    EXPECT_EQ(Point("1-1B").data.rewardExp, designed.rewardExp / 5);
}

TEST_F(Career, AZoneOpensTheNextOnlyWhenAllItsRacesAreWon)
{
    Win({"1-1B", "1-1C"});
    EXPECT_FALSE(map.CanRace(Point("1-2A")));
    EXPECT_EQ(map.race, &Point("1-1A"));
    Win({"1-1A"});
    EXPECT_TRUE(map.CanRace(Point("1-2A")));
    EXPECT_EQ(map.zoneState, ZoneState::Claimed);
}

TEST_F(Career, ReputationIsCappedInTheDistrictAndItsBonusCountsInHundreds)
{
    const int base = Point("1-1A").data.baseRep;
    for (const int bonus : {15, 100, 10'000}) {
        map.repMultiplier = [bonus] { return bonus; };
        Win({"1-1A"});
    }
    // The bonus counts in whole hundreds: 15 adds nothing, 100 adds one base and 10'000 adds a
    // hundred, which makes 1, 2 and 101 bases. Replays pay reputation in full, and the user's
    // total is not capped as the district's is.
    EXPECT_EQ(user.totalReputation, base + 2 * base + 101 * base);
    EXPECT_EQ(map.districtReputation(), map.districtData().reputation);
}

TEST_F(Career, TheBossStaysShutWithoutFullReputation)
{
    Win({"1-1A", "1-1B", "1-1C", "1-2A", "1-2B"});
    // Clears what the five wins earned, so the zone's last race brings in only its own reputation,
    // too little for the boss.
    user.SetReputationDistrict("district_shinjuku", 0);
    Win({"1-2C"});
    EXPECT_TRUE(map.currentZone().isClaimed());
    EXPECT_FALSE(map.CanRace(Point("1-3A")));
    EXPECT_EQ(map.districtState(), DistrictState::AlertBossZone);
}

TEST_F(Career, ALockedRaceSaysWhatItWaitsFor)
{
    EXPECT_EQ(map.LockReason(Point("1-1C")), "Win " + Point("1-1B").data.header + " first");
    const DistrictContainer& next = map.DistrictOf(Point("2-1A"));
    ASSERT_NE(next.requiredBossData, nullptr);
    EXPECT_EQ(map.LockReason(Point("2-1A")), "Beat " + next.requiredBossData->bossName + " to open this district");
    Win({"1-1A", "1-1B", "1-1C", "1-2A", "1-2B"});
    user.SetReputationDistrict("district_shinjuku", 0);
    Win({"1-2C"});
    EXPECT_EQ(map.LockReason(Point("1-3A")), "your reputation is not enough to unlock boss zone");
}

TEST_F(Career, ABossCountsOnceAndItsLootIsPaidOnce)
{
    Win({"1-1A", "1-1B", "1-1C", "1-2A", "1-2B", "1-2C"});
    // The boss is beaten twice. Only the first win has loot and opens a district, and taking the
    // loot again after the same win gives nothing.
    for (const bool first : {true, false}) {
        Win({"1-3A"});
        EXPECT_EQ(map.TakeRaceLoot().has_value(), first);
        EXPECT_FALSE(map.TakeRaceLoot());
        EXPECT_EQ(map.UnlockNewDistrict(map.districtContainer[0]), first);
    }
    EXPECT_EQ(user.bossDefeated, 1);
    EXPECT_EQ(user.district["district_shibuya"], 0);
}

TEST_F(Career, ALostRaceHasNoLoot)
{
    Win({"1-1B"});
    // Prepared but never completed, which is how a loss looks here. allowReward is true, so it is
    // not what withholds the loot.
    map.PrepareRace(Point("1-1C"));
    ASSERT_TRUE(map.allowReward());
    EXPECT_FALSE(map.TakeRaceLoot());
}

TEST_F(Career, TheWalkSkipsLockedZonesAndGoesRound)
{
    user.AddDefeatedBosses("boss_02");
    map.CheckPresent();
    // The walk goes from district 1 to 3, as boss_02 is beaten and district 2 is still shut. It
    // skips by zone and not by race: 1-1C is visited though it waits for 1-1B. After 3-1C it wraps
    // to 1-1A, and one step back wraps the other way.
    for (const char* place : {"1-1B", "1-1C", "3-1A", "3-1B", "3-1C", "1-1A"}) {
        map.AdvancePointIndex();
        EXPECT_EQ(map.race, &Point(place));
    }
    map.TraceBackPointIndex();
    EXPECT_EQ(map.race, &Point("3-1C"));

    map.Select(map.districtContainer[0].uniqueRaces.front());
    EXPECT_EQ(map.currentRaceId(), "Point 1-1A");
}

TEST_F(Career, ARaceIsRunAtItsOwnDifficultyHoweverItWasReached)
{
    // PrepareRace is called without the CanRace check that Win makes. Going from Hard to Easy
    // shows that the difficulty is not left over from the race before.
    map.PrepareRace(Point("15-1A"));
    EXPECT_EQ(map.difficulty, Difficulty::Hard);
    map.PrepareRace(Point("1-1A"));
    EXPECT_EQ(map.difficulty, Difficulty::Easy);
}

TEST_F(Career, AZoneFallsToAGangAndIsWonBack)
{
    Win({"1-1A", "1-1B", "1-1C"});
    const Zones& zone = map.ZoneOf(Point("1-1A"));
    Capture("1-1A", Gangs::RedFangs);
    Capture("1-1B", Gangs::Hayabusa);
    // With two of its three points lost the zone is still the player's; it falls with the third.
    // It then goes to Red Fangs, who hold 1-1A, though Hayabusa holds two points and took the
    // last.
    EXPECT_EQ(zone.zone().gang, Gangs::Player);
    Capture("1-1C", Gangs::Hayabusa);
    EXPECT_EQ(zone.zone().gang, Gangs::RedFangs);
    EXPECT_THAT(Point("1-1A").RacePointStatus(), testing::EndsWith("\nStatus : Claimed by Red Fangs"));

    const int reputation = user.totalReputation;
    Win({"1-1A", "1-1B", "1-1C"});
    // Winning all three points back raises the total by the baseRep of 1-1C only.
    EXPECT_EQ(user.totalReputation, reputation + Point("1-1C").data.baseRep);
    EXPECT_TRUE(zone.isClaimed());
    EXPECT_EQ(Point("1-1A").Controlled(), Gangs::Player);
}

TEST_F(Career, AnyOfEightGangsAttacksARewardedPointAndTakesItUnlessBeaten)
{
    Win({"1-1A", "1-1B"});
    map.InitDataCapture();
    // A won point is no target yet: it must also be among the rewarded races.
    EXPECT_EQ(map.raceTarget(), nullptr);

    user.AddRewardedRace("Point 1-1B");
    std::set<Gangs> attackers;
    int clashes = 0;
    for (int draw = 0; draw < 1000; ++draw) {
        map.InitDataCapture();
        attackers.insert(map.gang);
        clashes += map.DoCapture() ? 1 : 0;
    }
    EXPECT_EQ(attackers.size(), 8u);
    EXPECT_TRUE(std::ranges::none_of(attackers, GangExclude));
    // About one draw in ten becomes a clash. At that rate the standard deviation over 1000 draws
    // is sqrt(1000 * 0.1 * 0.9), about 9.5, so a margin of 35 is more than three of them.
    EXPECT_NEAR(clashes, 100, 35);

    // The win goes first, as the loss leaves the point with the gang. map.gang is still the last
    // attacker drawn by the loop above.
    for (const bool won : {true, false}) {
        map.AcceptClash();
        map.EndClash(won);
        EXPECT_EQ(map.districtState(), DistrictState::Idle);
        EXPECT_EQ(Point("1-1B").Controlled(), won ? Gangs::Player : map.gang);
    }
}

} // namespace
} // namespace torvask
