/*
 * Changes the player's record in place as play goes on: race points, supplies, keys, avatar and
 * lifetime scores. Most methods look an entry up by its key and then change just that entry.
 * Winning and rewarding only ever raise a race's state, while capture and winning back set it
 * outright. Scores go into the record and, where a listener is set, out through the reports
 * pointer. A new record and a world map reset share one private step that opens the first
 * district.
 */
#include "data/User.h"

#include "data/CarObjStat.h"
#include "data/EnumNames.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <limits>

namespace torvask {

User::User()
{
    OpenFirstDistrict();
}

User::User(CarAttributes starterCar) : User()
{
    cars.Add(starterCarId, std::move(starterCar));
}

// The empty braces give each race the default state, unlocked with no stars. ResetWorldmapData
// must call this after its clears, which would otherwise wipe these entries.
void User::OpenFirstDistrict()
{
    district.Add("district_shinjuku", 0);
    races.Add("Point 1-1A", {});
    races.Add("Point 1-1B", {});
}

void User::Increase(int& count, std::int64_t amount)
{
    using Limits = std::numeric_limits<int>;
    // The sum is taken in 64 bits, so 2147483647 plus 5 is 2147483652 before it stops at
    // 2147483647. A negative amount lowers the count, below zero too: 3 and -5 give -2.
    count = static_cast<int>(std::clamp<std::int64_t>(count + amount, Limits::min(), Limits::max()));
}

void User::AddUnlockedRaces(std::string_view id)
{
    if (races.Add(id, {})) {
        Log::Info("<color=cyan> Added Race : {}</color>", id);
    }
}

void User::AddWinRaces(std::string_view id)
{
    if (Race* race = races.Find(id)) {
        // The higher state stays: a win turns 1 into 2, but leaves a rewarded point at 3 and a
        // captured one at 4.
        race->state = std::max(race->state, Race::won);
    }
}

void User::AddRewardedRace(std::string_view id)
{
    if (Race* race = races.Find(id)) {
        race->state = std::max(race->state, Race::rewarded);
    }
    Log::Info("<color=yellow>Claimed Race {}</color>", id);
}

void User::SetCapturedRace(std::string_view id)
{
    if (Race* race = races.Find(id)) {
        race->state = Race::captured;
        Log::Info("<color=yellow>Captured Race {}</color>", id);
    }
}

void User::ClaimBackRace(std::string_view id)
{
    if (Race* race = races.Find(id)) {
        // Set outright, since std::max would leave a captured point at 4. The state before the
        // capture is not kept, so a point taken at 1 comes back at 3 as well.
        race->state = Race::rewarded;
    }
}

void User::SetZoneData(const Zone& zone)
{
    if (const auto saved = zones.find(zone.zoneId); saved != zones.end()) {
        saved->second = zone;
    }
}

void User::DecreaseWaitTime(int slot, double hours)
{
    if (Supply* supply = supplies.Find(slot)) {
        // Moving the start back puts more of the wait in the past.
        supply->countdownStart.ticks -= TimeSpan::FromHours(hours).ticks;
    }
}

void User::AddBlueprint(std::string_view id, int count)
{
    Increase(blueprintContainer[id], count);
}

void User::AddLootboxesKey(LootBoxType type, int quantity)
{
    switch (type) {
    case LootBoxType::Common: return Increase(lootboxKeys["common"], quantity);
    case LootBoxType::Rare: return Increase(lootboxKeys["rare"], quantity);
    case LootBoxType::Epic: return Increase(lootboxKeys["epic"], quantity);
    case LootBoxType::None: return;
    }
}

void User::AddTutorialData(TutorialType type)
{
    tutorial[NameOf(type)] = 1;
}

bool User::FinishedTutorial(TutorialType type) const
{
    // Only the key counts, so an entry holding 0 would be finished too.
    return tutorial.contains(NameOf(type));
}

void User::SetHighScoreRun(const std::string& key, int score)
{
    // Add fails when the key already has a score, and only then is newHighScoreAttempt told. Both
    // reports get this run's score, not the best: with 500 held, a run of 300 leaves 500 and
    // reports 300.
    if (!highScoreRun.Add(key, score)) {
        highScoreRun[key] = std::max(highScoreRun[key], score);
        if (reports && reports->newHighScoreAttempt) {
            reports->newHighScoreAttempt(score);
        }
    }
    if (reports && reports->sendHighscore) {
        reports->sendHighscore(key, score);
    }
}

void User::SetAvatarPartData(const std::string& partName, AvatarType type)
{
    switch (type) {
    case AvatarType::Head: avatarHead = partName; break;
    case AvatarType::Body: avatarBody = partName; break;
    case AvatarType::Leg: avatarLeg = partName; break;
    case AvatarType::Accessories: avatarAccessories = partName; break;
    }
}

void User::SetAvatarData(const AvatarData& avatar)
{
    avatarGender = NameOf(avatar.avatarGender);
    avatarHead = avatar.avatarHead;
    avatarBody = avatar.avatarBody;
    avatarLeg = avatar.avatarLeg;
    avatarAccessories = avatar.avatarAccessories;
}

CarAttributes User::CarRecord(const CarObjStat& stat) const
{
    return cars.ValueOr(stat.carId, CarAttributes(stat));
}

void User::ResetCoreAttributes(const CarObjStat& stat)
{
    if (CarAttributes* record = cars.Find(stat.carId))
        record->CopyBaseStats(stat);
}

AvatarData User::Avatar() const
{
    const AvatarGender gender = MemberNamed<AvatarGender>(avatarGender).value_or(AvatarGender::Male);
    return {gender, avatarHead, avatarBody, avatarLeg, avatarAccessories};
}

void User::ResetRewardAndBonuses()
{
    LastAdsAccess = 0;
    adsCount = 5;
    lastChestOpen.clear();
    supplies.clear();
    supplySlot.clear();
}

void User::ResetWorldmapData()
{
    district.clear();
    capturedRaces.clear();
    defeatedBoss.clear();
    races.clear();
    zones.clear();
    totalCleanRace = racesWon = racesLose = totalRaces = bossDefeated = 0;
    OpenFirstDistrict();
    Log::Info("<color=yellow> Worldmap Data Reset </color>");
}

void User::SetLongestDrift(int score)
{
    longestDrift = std::max(longestDrift, score);
}

void User::SetLongestChainedDrift(int score)
{
    longestChainedDrift = std::max(longestChainedDrift, score);
    // Hears of each chain, also one shorter than the longest.
    if (reports && reports->driftChainAttempt) {
        reports->driftChainAttempt(score);
    }
}

void User::AddTotalNearMiss(int count)
{
    if (reports && reports->nearMissAttempt) {
        reports->nearMissAttempt(count);
    }
    Increase(totalNearMiss, count);
}

} // namespace torvask
