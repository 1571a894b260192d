// A coloured area of a district that holds a row of race points, and who holds it.
#pragma once

#include "worldmap/career/RacePoints.h"

#include <string>
#include <vector>

namespace torvask {

struct Zone;

enum class ZoneType { Reguler, BossZone };
enum class ZoneState { Idle, Claimed, Captured, Unlock, Bosses };

class Zones {
public:
    Zones(User& record, std::string id, ZoneType kind, Gangs homeGang);

    std::string zoneId;
    ZoneType type;
    std::vector<RacePoints> points;
    Zones* targetZone = nullptr;           // what this zone's claim opens
    ZoneState zoneState = ZoneState::Idle; // `Unlock` from a claim that opened it until that has been shown

    // The saved record, which is added (locked, the district gang's) when there is none.
    Zone& zone() const;
    bool isUnlocked() const;
    bool isClaimed() const;

    // Opens the zone, and its first race with it.
    void Open();
    // Refreshes the points, and hands the zone to a gang when the gangs hold all of them.
    void CheckUnlockedStatus();
    // Makes the zone the player's, and opens its target; the boss zone only with full reputation.
    void DoClaimZone(bool reputationMaxed);

    // Each asks it of every point.
    bool claimed() const;
    bool capturedZone() const;
    bool CapturedByRivalGangs() const;
    bool AllPoints(bool (RacePoints::*test)() const) const;

private:
    User* user;
    Gangs districtGang;
};

} // namespace torvask
