/*
 * Answers for a race point's status by looking it up in the player record each time, so a change
 * there shows at once. `data` is different: it holds the pay and rules as raced now, which
 * CheckUnlockStatus cuts after a win while `raceDataObj` keeps the design. The comparisons rely on
 * the states rising from unlocked through won and rewarded to captured.
 */
#include "worldmap/career/RacePoints.h"

#include "data/EnumNames.h"
#include "data/HarluneUtil.h"
#include "data/User.h"
#include "engine/core/Random.h"
#include "worldmap/career/GangNames.h"

namespace torvask {

RacePoints::RacePoints(const User& record, RacePointType kind, const RacePointObj& asset, Gangs homeGang)
    : racePointType(kind), raceDataObj(asset), data(asset), id(asset.id), user(&record), districtGang(homeGang)
{
    if (type() == RaceType::Downhill || type() == RaceType::Touge) {
        data.spawnTraffic = false;
    }
}

void RacePoints::CheckUnlockStatus()
{
    // This runs at each check of the zone, so without the flag the pay would be cut again and
    // again. The flag lives in this object alone: points loaded anew start from the designed
    // values and are cut once more.
    if (nerfed || Point() < Race::won) {
        return;
    }
    data.rewardCredit = HarluneUtil::NerfMultiplier(data.rewardCredit, 0.6f);
    data.rewardBlitz = 0;
    data.rewardExp = HarluneUtil::NerfMultiplier(data.rewardExp, 0.2f);
    data.dropChance = Random::Range(0.0f, 0.75f);
    data.spawnBlitz = false;
    nerfed = true;
}

int RacePoints::Point() const
{
    const Race* saved = user->races.Find(id);
    return saved ? saved->state : 0;
}

int RacePoints::Star() const
{
    return user->races.ValueOr(id, {}).star;
}

bool RacePoints::Claimed() const
{
    return Point() == Race::won || Point() == Race::rewarded;
}

bool RacePoints::Completed() const
{
    return Point() != Race::unlocked;
}

bool RacePoints::CapturedByEnemy() const
{
    return Point() >= Race::captured;
}

Gangs RacePoints::Controlled() const
{
    return user->capturedRaces.ValueOr(id, districtGang);
}

LootBoxType RacePoints::LootToWin() const
{
    return data.rewardAfterRace && Point() < Race::rewarded ? data.lootType : LootBoxType::None;
}

std::string_view RacePoints::GangName() const
{
    return unlock() ? HolderName(Controlled()) : NameOf(Controlled());
}

std::string RacePoints::RacePointStatus() const
{
    if (!IsOrdinary()) {
        return racePointType == RacePointType::DailyRun ? "Daily Run" : "Drift Run";
    }
    const std::string lead = data.header + "\nStatus : ";
    // Asked first, because `unlock()` holds for a captured point too and would show it as open.
    if (CapturedByEnemy()) {
        return lead + "Claimed by " + std::string(GangName());
    }
    return lead + (Claimed() ? "Claimed" : unlock() ? "Open" : "Locked");
}

bool HasRandomRival(RaceType type)
{
    return type == RaceType::Duel || type == RaceType::Outrun || type == RaceType::Touge;
}

} // namespace torvask
