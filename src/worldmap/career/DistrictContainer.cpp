/*
 * Builds the career's districts from data/career.json and opens them as their bosses fall.
 * LoadDistricts sizes the list, fills a district's data, has a DistrictReader append its zones,
 * points, drift run and daily run, then links it to the district before. The links are plain
 * pointers into vectors, so they are set where those vectors no longer grow. CheckUnlockStatus
 * works later, on the player record, and brings the zones along.
 */
#include "worldmap/career/DistrictContainer.h"

#include "data/Catalogue.h"
#include "data/EnumContent.h"
#include "data/User.h"
#include "engine/core/Log.h"
#include "worldmap/career/GangNames.h"

namespace torvask {
namespace {

// Lays the keys that are given over `race`: the career's usual values, then the district's, then the point's own.
RacePointObj ReadRaceOver(const ContentNode& node, RacePointObj race)
{
    // `race` is a copy, so the caller's usual values stay intact for the next point. An absent key
    // keeps what the layer before gave: where the district's usual rewardCredit is 500, a point
    // without the key pays 500 and one that says 800 pays 800.
    node.Optional("header", race.header);
    node.Optional("sceneName", race.sceneName);
    node.Optional("raceType", race.raceType);
    node.Optional("raceBossType", race.raceBossType);
    node.Optional("difficulty", race.difficulty);
    node.Optional("rewardCredit", race.rewardCredit);
    node.Optional("rewardBlitz", race.rewardBlitz);
    node.Optional("rewardExp", race.rewardExp);
    node.Optional("baseRep", race.baseRep);
    node.Optional("targetDriftScore", race.targetDriftScore);
    node.Optional("minimumTime", race.minimumTime);
    node.Optional("raceLenghtDuel", race.raceLenghtDuel);
    node.Optional("raceLenghtTouge", race.raceLenghtTouge);
    node.Optional("spawnTraffic", race.spawnTraffic);
    node.Optional("spawnBlitz", race.spawnBlitz);
    node.Optional("allowSupplyDrop", race.allowSupplyDrop);
    node.Optional("dropChance", race.dropChance);
    node.Optional("dropType", race.dropType);
    node.Optional("lootType", race.lootType);
    // Derived after the merge, so a point whose own lootType is `None` drops the box that its
    // district usually gives.
    race.rewardAfterRace = race.lootType != LootBoxType::None;
    return race;
}

DisctrictData ReadDistrictData(const ContentNode& node, const Catalogue& catalogue)
{
    DisctrictData data;
    node.Required("disctricId", data.disctricId);
    node.Required("districtName", data.districtName);
    node.Required("gang", data.gang);
    node.Required("reputation", data.reputation);
    // A pointer to the catalogue's own entry: the catalogue has to outlive the districts.
    data.districtBoss = &catalogue.BossAt(node["districtBoss"]);
    data.gangLogo = GangLogo(data.gang);
    if (GangExclude(data.gang)) {
        node["gang"].Fail("that gang has no colour and no logo");
    }
    return data;
}

class DistrictReader {
public:
    DistrictReader(User& record, DistrictContainer& container, int position)
        : user(record), district(container), index(position)
    {
    }

    void Read(const ContentNode& node, const RacePointObj& careerUsual)
    {
        const RacePointObj usual = ReadRaceOver(node["usual"], careerUsual);
        const std::vector<ContentNode> zones = node["zones"].Items();
        for (const ContentNode& zone : zones) {
            // The last zone is told by its address, so the loop has to go by reference; a copy
            // would match nothing.
            ReadZone(zone, usual, &zone == &zones.back() ? ZoneType::BossZone : ZoneType::Reguler);
        }
        if (zones.size() < 2 || district.zones.back().points.back().type() != RaceType::BossRace) {
            node["zones"].Fail("a district has ordinary zones, then one that ends in its boss race");
        }
        // Linked only now, because appending a zone can move the earlier ones and leave pointers
        // to them dangling. Of three zones, 0 leads to 1 and 1 to 2; the last leads nowhere.
        for (std::size_t zone = 0; zone + 1 < zones.size(); ++zone) {
            district.zones[zone].targetZone = &district.zones[zone + 1];
        }
        // Boss zone races add nothing to the sum. Ordinary zones worth 300 and 200 allow a
        // required reputation of up to 500; 501 is refused.
        if (firstWinsReputation < district.districtData.reputation) {
            node["reputation"].Fail("winning every race before the boss once does not earn this much");
        }
        // The drift run goes first: the daily run borrows its scene from the front of
        // `uniqueRaces`.
        ReadDriftRun(node["driftRun"]);
        AddDailyRun(node["driftRun"]);
    }

private:
    void ReadZone(const ContentNode& node, const RacePointObj& usual, ZoneType type)
    {
        const int zoneIndex = static_cast<int>(district.zones.size());
        const DisctrictData& data = district.districtData;
        // The id is the key of the zone's saved record, so renaming a district or reordering its
        // zones parts them from what players have saved.
        Zones& zone = district.zones.emplace_back(user, fmt::format("{}/Zone {}", data.districtName, zoneIndex + 1),
                                                  type, data.gang);
        for (const ContentNode& entry : node.Items()) {
            const int pointIndex = static_cast<int>(zone.points.size());
            RacePointObj race = ReadRaceOver(entry, usual);
            // Also a key into the player record: the first race of the first district's second
            // zone is `Point 1-2A`. A race inserted ahead of others shifts their letters, so they
            // take over one another's saved state.
            race.id = fmt::format("Point {}-{}{}", index + 1, zoneIndex + 1, static_cast<char>('A' + pointIndex));
            RacePoints& point = AddPoint(zone.points, RacePointType::Underground, race, entry);
            point.zone = zoneIndex;
            point.pointIndex = pointIndex;
            firstWinsReputation += type == ZoneType::Reguler ? race.baseRep : 0;
        }
        if (zone.points.empty()) {
            node.Fail("a zone needs a race");
        }
    }

    void ReadDriftRun(const ContentNode& node)
    {
        // Starts from a blank race, not from the usual values. Type and traffic are set before the
        // node is read, so the node can override them.
        RacePointObj race;
        race.id = fmt::format("Drift Run {}", index + 1);
        race.raceType = RaceType::Endless;
        race.spawnTraffic = true;
        RacePoints& point = AddPoint(district.uniqueRaces, RacePointType::DriftRun, ReadRaceOver(node, race), node);
        point.driftRunContainer = {district.districtData.disctricId, district.districtData.districtName,
                                   point.data.sceneName};
    }

    // Its races are the board's runners, which it takes on as each is raced.
    void AddDailyRun(const ContentNode& where)
    {
        RacePointObj race;
        race.id = fmt::format("Daily Run {}", index + 1);
        race.header = "Daily Run";
        race.raceType = RaceType::None;
        race.sceneName = district.uniqueRaces.front().data.sceneName;
        AddPoint(district.uniqueRaces, RacePointType::DailyRun, race, where);
    }

    RacePoints& AddPoint(std::vector<RacePoints>& points, RacePointType kind, const RacePointObj& race,
                         const ContentNode& node)
    {
        if (race.sceneName.empty()) {
            node.Fail("a race needs a sceneName");
        }
        RacePoints& point = points.emplace_back(user, kind, race, district.districtData.gang);
        point.districtIndex = index;
        return point;
    }

    User& user;
    DistrictContainer& district;
    int index;
    int firstWinsReputation = 0;
};

} // namespace

void DistrictContainer::CheckUnlockStatus(User& user)
{
    const std::string& id = districtData.disctricId;
    // The first district has no required boss, so it opens only through the record itself. Without
    // the `contains` test, each check after the boss's defeat would set the earned reputation back
    // to 0.
    if (!user.district.contains(id) && requiredBossData && user.defeatedBoss.contains(requiredBossData->bossId)) {
        user.AddUnlockedDistrict(id);
        user.SetReputationDistrict(id, 0);
        Log::Info("<color=cyan>Unlocked District: {}</color>", id);
    }
    unlocked = user.district.contains(id);
    if (unlocked) {
        zones.front().Open();
    }
    for (Zones& zone : zones) {
        zone.CheckUnlockedStatus();
    }
}

std::vector<DistrictContainer> LoadDistricts(User& user, const Catalogue& catalogue)
{
    std::vector<DistrictContainer> districts;
    Content::ReadJson("data/career.json", [&](const ContentNode& root) {
        const RacePointObj usual = ReadRaceOver(root["usual"], {});
        const std::vector<ContentNode> nodes = root["districts"].Items();
        // Sized up front so that the addresses kept in `targetUnlock` stay good; moving the
        // finished list leaves its elements in place.
        districts.resize(nodes.size());
        for (std::size_t index = 0; index < nodes.size(); ++index) {
            DistrictContainer& district = districts[index];
            district.districtData = ReadDistrictData(nodes[index], catalogue);
            DistrictReader(user, district, static_cast<int>(index)).Read(nodes[index], usual);
            if (index > 0) {
                district.requiredBossData = districts[index - 1].districtData.districtBoss;
                districts[index - 1].targetUnlock = &district;
            }
        }
        // `User()` is a blank new record, not the `user` passed in, so the check does not depend
        // on who is playing.
        if (districts.empty() || !User().district.contains(districts.front().districtData.disctricId)) {
            root["districts"].Fail("the first district must be the one that a new player has");
        }
    });
    return districts;
}

} // namespace torvask
