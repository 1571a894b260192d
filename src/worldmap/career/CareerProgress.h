// The rules that turn races into progress: unlocks, reputation, zone claims, bosses, loot and gang clashes.
// They change the player record and the selection, and show nothing.
#pragma once

#include "worldmap/career/MapSelection.h"

#include <functional>
#include <optional>

namespace torvask {

class CareerProgress : public MapSelection {
public:
    using MapSelection::MapSelection;

    ZoneState zoneState = ZoneState::Idle; // `Claimed` from a win that claimed a zone until that has been shown
    Gangs gang = Gangs::None;              // the attacker in a clash
    std::function<int()> repMultiplier;    // the skills' bonus in percent; none when unset
    std::function<void()> reputationChanged;

    // Brings every district, zone and point in line with the record.
    void CheckPresent();

    // A won ordinary race is booked by these two, in this order.
    void SetCompleteRace();
    void AddRacesUnlock();
    void AddReputation();
    void CheckUnlockBossZone();

    // The steps that the return to the map takes as it shows them.
    void SetBossZoneUnlocked();
    // After the first defeat of `container`'s boss, selects the district that it opened. False at any other time.
    bool UnlockNewDistrict(DistrictContainer& container);
    // The box that the race opened last has earned, once: the point is then rewarded.
    std::optional<LootBoxType> TakeRaceLoot();
    // Ends a state of `container` that lasts for one return only.
    static void SettleDistrict(DistrictContainer& container);

    // One return in ten.
    static bool DoCapture();
    // Draws the attacker and its target among the rewarded points.
    void InitDataCapture();
    // Null when there was nothing to attack.
    RacePoints* raceTarget() const { return clashTarget; }
    void AcceptClash();
    void CaptureRaceByEnemy();
    // A clash that is still on when its race is over was lost, unless the race was won.
    void EndClash(bool won);

    // What a locked point waits for, in words for the player.
    std::string LockReason(const RacePoints& point);

    int districtReputation();
    bool reputationMaxed() { return districtReputation() >= districtData().reputation; }
    bool CheckAvailbilityBossZone();

private:
    void BookBossWin();
    void AdvanceFromCompletedZone();
    void UnlockOrdinaryRace();
    void UnlockAndSelectNextRace();
    void ClaimZone();
    void UnlockNewZone();
    void UnlockBossRace();
    bool AllZoneClearedExceptBoss();

    RacePoints* clashTarget = nullptr;
    const BossData* newlyDefeatedBoss = nullptr;
};

} // namespace torvask
