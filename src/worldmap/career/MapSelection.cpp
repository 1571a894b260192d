/*
 * Keeps the selection on the career map and answers what a race pays. The constructor flattens the
 * zones' points into one list, and Select moves the four indices through it together; `race` can
 * differ from them when it is a point outside the zones. PrepareRace then fixes `selectedRace`,
 * `racePointType` and `difficulty`, which later selecting leaves alone, and the payout answers
 * combine these with the selected point.
 */
#include "worldmap/career/MapSelection.h"

#include "data/User.h"

#include <algorithm>

namespace torvask {

MapSelection::MapSelection(User& record, const Catalogue& catalogue)
    : districtContainer(LoadDistricts(record, catalogue)), user(record)
{
    for (DistrictContainer& container : districtContainer) {
        for (Zones& area : container.zones) {
            for (RacePoints& point : area.points) {
                // The list holds pointers into the districts' vectors, so nothing may be added to
                // those afterwards. `raceIndex` is the place in the list: after zones of 3 and 2
                // points, the next zone starts at 5.
                point.raceIndex = static_cast<int>(racePointContainer.size());
                racePointContainer.push_back(&point);
            }
        }
    }
    race = racePointContainer.front();
}

void MapSelection::Select(RacePoints& point)
{
    if (point.IsOrdinary()) {
        district = point.districtIndex;
        zone = point.zone;
        pointIndex = point.pointIndex;
        raceIndex = point.raceIndex;
    } else if (point.districtIndex != district) {
        // Moves the indices into the other district by way of its first point; the `race` set
        // there is replaced below.
        Select(DistrictOf(point).zones.front().points.front());
    }
    race = &point;
}

void MapSelection::SelectNextChallenge()
{
    const auto challenge = std::ranges::find_if(
        racePointContainer, [this](const RacePoints* point) { return CanRace(*point) && !point->Completed(); });
    if (challenge != racePointContainer.end()) {
        Select(**challenge);
    }
}

void MapSelection::AdvancePointIndex()
{
    StepSelection(1);
}

void MapSelection::TraceBackPointIndex()
{
    StepSelection(-1);
}

void MapSelection::StepSelection(int direction)
{
    const int count = static_cast<int>(racePointContainer.size());
    for (int steps = 1; steps <= count; ++steps) {
        // Adding `count` keeps the left side of % from going negative: from 0 in a list of 10, one
        // step back is (0 + 10 - 1) % 10 = 9. The last step comes back to the start, so the search
        // ends even when no other zone is open.
        RacePoints& point =
            *racePointContainer[static_cast<std::size_t>((raceIndex + count + steps * direction) % count)];
        if (ZoneOf(point).isUnlocked()) {
            Select(point);
            return;
        }
    }
}

void MapSelection::PrepareRace(RacePoints& point)
{
    Select(point);
    selectedRace = &point;
    racePointType = point.racePointType;
    difficulty = point.data.difficulty;
}

const RacePointData& MapSelection::payingRace() const
{
    const bool runner = racePointType == RacePointType::DailyRun && selectedRace &&
                        selectedRace->racePointType == RacePointType::DailyRun;
    return runner ? selectedRace->data : indexedPoint().data;
}

RacePoints* MapSelection::FindRacePoint(std::string_view id) const
{
    const auto found = std::ranges::find(racePointContainer, id, &RacePoints::id);
    return found == racePointContainer.end() ? nullptr : *found;
}

DistrictContainer& MapSelection::DistrictOf(const RacePoints& point)
{
    return districtContainer[static_cast<std::size_t>(point.districtIndex)];
}

Zones& MapSelection::ZoneOf(const RacePoints& point)
{
    return DistrictOf(point).zones[static_cast<std::size_t>(point.zone)];
}

bool MapSelection::CanRace(const RacePoints& point)
{
    // A point outside the zones keeps zone 0, so it opens along with its district's first zone and
    // needs no unlock of its own.
    return ZoneOf(point).isUnlocked() && (point.unlock() || !point.IsOrdinary());
}

bool MapSelection::raceIsCompleted() const
{
    return indexedPoint().Point() >= Race::won;
}

RaceTerms MapSelection::payoutTerms() const
{
    // `wonBefore` reads the record as it stands, so the terms have to be taken before the win is
    // booked.
    return {.credit = baseRewardCredit(),
            .blitz = racePointType == RacePointType::Underground ? baseRewardBlitz() : 0,
            .exp = rewardExp(),
            .wonBefore = raceIsCompleted()};
}

RoadOrders MapSelection::roadOrders() const
{
    return {.racePointType = racePointType,
            .difficulty = difficulty,
            .spawnTraffic = race->data.spawnTraffic,
            .spawnBlitz = spawnBlitz(),
            .raceIsCompleted = raceIsCompleted(),
            .allowSupplyDrop = allowSupplyDrop(),
            .dropType = dropType(),
            .dropChance = dropChance(),
            .raceDuration = raceDuration()};
}

bool MapSelection::raceIsRewarded() const
{
    return selectedRace && selectedRace->Point() >= Race::rewarded;
}

bool MapSelection::DoReward() const
{
    return racePointType != RacePointType::DailyRun && !raceIsRewarded() && allowReward();
}

} // namespace torvask
