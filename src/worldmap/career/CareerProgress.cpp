/*
 * Holds the career's rules: what a win books, which races, zones and districts it opens, and how a
 * gang takes a race back. A win runs through SetCompleteRace and then AddRacesUnlock, with the
 * district's state carrying the outcome from one to the other. The user record holds the lasting
 * progress, and CheckPresent brings the districts' unlock status in line with it after a change.
 * Many steps act on the current zone or district, so moving the selection changes what they touch.
 */
#include "worldmap/career/CareerProgress.h"

#include "data/User.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "worldmap/career/GangNames.h"

#include <fmt/core.h>

#include <algorithm>
#include <iterator>
#include <utility>

namespace torvask {

void CareerProgress::CheckPresent()
{
    for (DistrictContainer& container : districtContainer) {
        container.CheckUnlockStatus(user);
    }
}

void CareerProgress::SetCompleteRace()
{
    const std::string& id = currentRaceId();
    user.AddWinRaces(id);
    user.AddCapturedRacePointMark(id, Gangs::Player);
    if (indexedPoint().CapturedByEnemy()) {
        Log::Info("Claim Back Race : {}", id);
        user.ClaimBackRace(id);
        user.SetRacePointMark(id, Gangs::Player);
        SetDistrictState(DistrictState::ClaimBackZone);
    }
    // Compared by address: only the last point of the boss zone is the boss race. It comes after
    // the claim-back, so WinBossRace replaces ClaimBackZone when both apply.
    if (selectedRace == &bossZone().points.back()) {
        BookBossWin();
    }
}

void CareerProgress::BookBossWin()
{
    Log::Info("Win Race Boss");
    SetDistrictState(DistrictState::WinBossRace);
    // A repeated win stops here, with the state set but no boss counted or zone claimed again.
    if (!AllZoneClearedExceptBoss() || bossZone().isClaimed()) {
        return;
    }
    // Counted now, not when it is shown, so that quitting in between loses nothing.
    const BossData* boss = districtData().districtBoss;
    // The record guards the count, so a boss already in it is not added twice even if the zone is
    // still unclaimed. `newlyDefeatedBoss` waits for UnlockNewDistrict.
    if (!user.defeatedBoss.contains(boss->bossId)) {
        user.AddDefeatedBosses(boss->bossId);
        user.AddTotalBossDefeated();
        newlyDefeatedBoss = boss;
    }
    // The selection is on the boss race, so the current zone claimed here is the boss zone.
    ClaimZone();
}

void CareerProgress::AddRacesUnlock()
{
    // Taken once, before the steps below can move the selection to another zone.
    const bool zoneCompleted = currentZone().AllPoints(&RacePoints::Claimed);
    if (zoneCompleted && districtState() == DistrictState::ClaimBackZone) {
        AddReputation();
        ClaimZone();
        Log::Info("<color=cyan>Claim Zone Back</color>");
    }
    if (&indexedPoint() != &currentZone().points.back()) {
        UnlockOrdinaryRace();
    }
    // An ordinary win arrives as Idle. Boss wins and clashes have another state and gain no
    // reputation here, and a claim-back gains it above only when it completes the zone.
    if (districtState() == DistrictState::Idle) {
        AddReputation();
        zoneCompleted ? AdvanceFromCompletedZone() : UnlockAndSelectNextRace();
    }
    CheckPresent();
}

void CareerProgress::AdvanceFromCompletedZone()
{
    // The order of cases matters. The zone leading to the boss is claimed first, and
    // UnlockBossRace then weighs the reputation. Elsewhere the boss comes next if it is available;
    // failing that, a new zone opens while any is locked. The win's reputation has already been
    // added, so it counts in these tests.
    if (currentZone().targetZone == &bossZone()) {
        ClaimZone();
        UnlockBossRace();
    } else if (CheckAvailbilityBossZone()) {
        UnlockBossRace();
    } else if (!std::ranges::all_of(currentDistrict().zones, &Zones::isUnlocked)) {
        UnlockNewZone();
    }
}

void CareerProgress::UnlockOrdinaryRace()
{
    const auto next = static_cast<std::size_t>(raceIndex) + 1;
    // With six races, index 4 unlocks index 5; at index 5 the next would be 6, so nothing is
    // unlocked.
    if (next < racePointContainer.size()) {
        user.AddUnlockedRaces(racePointContainer[next]->id);
    }
}

void CareerProgress::UnlockAndSelectNextRace()
{
    // Unlocked before the selection advances, because the next race is worked out from the present
    // `raceIndex`.
    UnlockOrdinaryRace();
    AdvancePointIndex();
}

void CareerProgress::ClaimZone()
{
    if (currentZone().isClaimed()) {
        return;
    }
    zoneState = ZoneState::Claimed;
    if (currentZone().claimed()) {
        currentZone().DoClaimZone(reputationMaxed());
    }
    CheckPresent();
}

void CareerProgress::UnlockNewZone()
{
    const Zones* nextZone = currentZone().targetZone;
    // An unclaimed zone is claimed and the next race unlocked, but the selection stays. Once the
    // zone is claimed, a later win moves on, provided the next zone still has a locked point.
    if (!currentZone().isClaimed()) {
        ClaimZone();
        UnlockOrdinaryRace();
    } else if (nextZone && !nextZone->AllPoints(&RacePoints::unlock)) {
        UnlockAndSelectNextRace();
    }
}

// Gives the widest obstacle first: the district, then the boss zone's reputation, then the race
// before this one. The reputation is the current district's, so that reason is kept to points of
// the same district. The first race in the container, or a point not in it, gets the plain
// "Locked".
std::string CareerProgress::LockReason(const RacePoints& point)
{
    DistrictContainer& home = DistrictOf(point);
    if (!home.unlocked && home.requiredBossData)
        return fmt::format("Beat {} to open this district", home.requiredBossData->bossName);
    if (&ZoneOf(point) == &home.zones.back() && &home == &currentDistrict() && !reputationMaxed())
        return "your reputation is not enough to unlock boss zone";
    const auto at = std::ranges::find(racePointContainer, &point);
    if (at != racePointContainer.begin() && at != racePointContainer.end())
        return fmt::format("Win {} first", (*std::prev(at))->data.header);
    return "Locked";
}

int CareerProgress::districtReputation()
{
    return user.district.ValueOr(districtData().disctricId, 0);
}

void CareerProgress::AddReputation()
{
    const int base = baseRep();
    // The bonus counts in whole hundreds of percent only.
    const int gained = base + base * ((repMultiplier ? repMultiplier() : 0) / 100);
    user.AddTotalReputation(gained);
    int reputation = districtReputation();
    User::Increase(reputation, gained);
    // The district's figure stops at its maximum, while the lifetime total above takes the whole
    // gain.
    user.SetReputationDistrict(districtData().disctricId, std::min(reputation, districtData().reputation));
    Log::Info("Add Reputation");
    if (reputationChanged) {
        reputationChanged();
    }
}

bool CareerProgress::AllZoneClearedExceptBoss()
{
    const std::vector<Zones>& zones = currentDistrict().zones;
    // The boss zone is the last one and is left out; the list must not be empty, or `end() - 1` is
    // invalid.
    return std::all_of(zones.begin(), zones.end() - 1, std::mem_fn(&Zones::isUnlocked));
}

bool CareerProgress::CheckAvailbilityBossZone()
{
    return reputationMaxed() && AllZoneClearedExceptBoss() && !bossZone().isUnlocked();
}

void CareerProgress::CheckUnlockBossZone()
{
    if (CheckAvailbilityBossZone()) {
        UnlockBossRace();
    }
}

void CareerProgress::UnlockBossRace()
{
    // A district with no entry in the record changes nothing.
    if (!user.district.contains(districtData().disctricId)) {
        return;
    }
    // Once the boss zone is open and its opening has been shown, play moves on to the next race.
    // Until then the state says whether to open it or to warn that reputation is short.
    if (bossZone().isUnlocked() && bossZone().zone().animated) {
        UnlockAndSelectNextRace();
    } else {
        SetDistrictState(reputationMaxed() ? DistrictState::UnlockBossRace : DistrictState::AlertBossZone);
    }
}

void CareerProgress::SetBossZoneUnlocked()
{
    bossZone().Open();
    Select(bossZone().points.front());
    SetDistrictState(DistrictState::BossRace);
    CheckPresent();
}

bool CareerProgress::UnlockNewDistrict(DistrictContainer& container)
{
    // The booking has registered the district already; what is left is to take the player there.
    const bool firstDefeat = std::exchange(newlyDefeatedBoss, nullptr) == container.districtData.districtBoss;
    if (!firstDefeat || !container.targetUnlock) {
        return false;
    }
    Select(container.targetUnlock->zones.front().points.front());
    return true;
}

std::optional<LootBoxType> CareerProgress::TakeRaceLoot()
{
    if (!DoReward() || selectedRace->Point() != Race::won) {
        return std::nullopt;
    }
    // Recorded as rewarded before the box is handed over. Only rewarded races can later be drawn
    // for a clash.
    user.AddRewardedRace(selectedRace->id);
    return selectedRace->data.lootType;
}

void CareerProgress::SettleDistrict(DistrictContainer& container)
{
    // Only the two states that announce an outcome are reset; a pending clash or boss unlock
    // stays. The state is written to the given container, which need not be the selected district.
    if (container.state == DistrictState::WinBossRace || container.state == DistrictState::ClaimBackZone) {
        container.state = DistrictState::Idle;
    }
}

bool CareerProgress::DoCapture()
{
    // The upper end is exclusive, as the indexing in InitDataCapture relies on, so 90 to 99
    // succeed: ten of a hundred values.
    return Random::Range(0, 100) >= 90;
}

void CareerProgress::InitDataCapture()
{
    std::vector<std::string_view> completedRaces;
    for (const auto& [id, saved] : user.races) {
        if (saved.state == Race::rewarded) {
            completedRaces.push_back(id);
        }
    }
    // Cleared first, so a target from an earlier clash does not survive a draw without candidates.
    clashTarget = nullptr;
    if (!completedRaces.empty()) {
        const int keyId = Random::Range(0, static_cast<int>(completedRaces.size()));
        clashTarget = FindRacePoint(completedRaces[static_cast<std::size_t>(keyId)]);
    }
    // Draws again until the gang is not excluded, so at least one below Elites must be allowed or
    // the loop never ends. Elites itself is never drawn.
    do {
        gang = static_cast<Gangs>(Random::Range(0, static_cast<int>(Gangs::Elites)));
    } while (GangExclude(gang));
}

// Needs a target from InitDataCapture, since the pointer is dereferenced unchecked.
void CareerProgress::AcceptClash()
{
    PrepareRace(*clashTarget);
    SetDistrictState(DistrictState::Clash);
}

void CareerProgress::CaptureRaceByEnemy()
{
    if (!clashTarget) {
        return;
    }
    user.SetCapturedRace(clashTarget->id);
    user.SetRacePointMark(clashTarget->id, gang);
    SetDistrictState(DistrictState::Idle);
    Log::Info("Capture : {}", clashTarget->id);
}

// Does nothing unless a clash was accepted, so it can follow any race. A loss hands the race to
// the gang, which also returns the district to Idle.
void CareerProgress::EndClash(bool won)
{
    if (districtState() == DistrictState::Clash) {
        won ? SetDistrictState(DistrictState::Idle) : CaptureRaceByEnemy();
    }
}

} // namespace torvask
