/*
 * Keeps a zone's saved record in step with its points, and opens the next zone when one is
 * claimed. The points' states decide whether the zone has been captured; `zone()` fetches the
 * record, which the other methods read or change in place.
 */
#include "worldmap/career/Zones.h"

#include "data/User.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace torvask {

Zones::Zones(User& record, std::string id, ZoneType kind, Gangs homeGang)
    : zoneId(std::move(id)), type(kind), user(&record), districtGang(homeGang)
{
}

Zone& Zones::zone() const
{
    // The record is added on first use, so even a plain question such as `isUnlocked` can write to
    // the player record.
    if (!user->zones.contains(zoneId)) {
        user->AddZoneList({.gang = districtGang, .zoneId = zoneId});
    }
    return user->zones.at(zoneId);
}

bool Zones::isUnlocked() const
{
    return zone().unlocked;
}

bool Zones::isClaimed() const
{
    return zone().claimed;
}

void Zones::Open()
{
    zone().unlocked = true;
    user->AddUnlockedRaces(points.front().id);
}

void Zones::CheckUnlockedStatus()
{
    Zone& record = zone();
    if (capturedZone()) {
        Log::Info("Zone Capture By Enemy");
        // When rivals hold every point, the zone goes to the holder of its first; a single point
        // in the home gang's hands gives the whole zone to that gang.
        record.gang = CapturedByRivalGangs() ? points.front().Controlled() : districtGang;
        record.unlocked = true;
        record.claimed = false;
    }
    if (record.gang != Gangs::Player) {
        record.animated = false;
    }
    // A player who quit between a zone's opening and its banner must still find a race in it.
    if (record.unlocked) {
        Open();
    }
    for (RacePoints& point : points) {
        point.CheckUnlockStatus();
    }
}

void Zones::DoClaimZone(bool reputationMaxed)
{
    zone().claimed = true;
    zone().gang = Gangs::Player;
    // A boss zone that comes next stays shut while reputation is short; a later call with true
    // opens it.
    if (!targetZone || targetZone->isUnlocked() || (targetZone->type == ZoneType::BossZone && !reputationMaxed)) {
        return;
    }
    zoneState = ZoneState::Unlock;
    targetZone->Open();
    Log::Info("Unlock New Zone");
}

bool Zones::AllPoints(bool (RacePoints::*test)() const) const
{
    return std::ranges::all_of(points, test);
}

bool Zones::claimed() const
{
    // With one race won and the next still locked this is true; once the next is open it is false.
    return AllPoints(&RacePoints::Completed);
}

bool Zones::capturedZone() const
{
    return AllPoints(&RacePoints::CapturedByEnemy);
}

bool Zones::CapturedByRivalGangs() const
{
    return std::ranges::none_of(points, [this](const RacePoints& point) {
        return point.Controlled() == Gangs::Player || point.Controlled() == districtGang;
    });
}

} // namespace torvask
