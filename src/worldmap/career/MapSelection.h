// The map's districts, the point selected among them, and what the race and the results screen ask about that point.
#pragma once

#include "data/RewardData.h"
#include "worldmap/career/DistrictContainer.h"

#include <string>
#include <string_view>
#include <vector>

namespace torvask {

class MapSelection {
public:
    MapSelection(User& record, const Catalogue& catalogue);
    MapSelection(const MapSelection&) = delete;
    MapSelection& operator=(const MapSelection&) = delete;

    std::vector<DistrictContainer> districtContainer;
    std::vector<RacePoints*> racePointContainer; // the zones' points, in the career's order

    // These four always name one point of `racePointContainer`.
    int district = 0;
    int zone = 0;
    int pointIndex = 0;
    int raceIndex = 0;
    RacePoints* race = nullptr;         // under the selection, never null: that point, or one outside the zones
    RacePoints* selectedRace = nullptr; // whose race was opened last; null before the first
    RacePointType racePointType = RacePointType::Underground;
    Difficulty difficulty = Difficulty::Easy;

    void Select(RacePoints& point);
    // The first open race that has not been won, where there is one.
    void SelectNextChallenge();
    // Both step over locked zones, and go round at the ends of the map.
    void AdvancePointIndex();
    void TraceBackPointIndex();
    // Selects the point and makes it the race to be run.
    void PrepareRace(RacePoints& point);

    // Null for an unknown id.
    RacePoints* FindRacePoint(std::string_view id) const;
    DistrictContainer& DistrictOf(const RacePoints& point);
    Zones& ZoneOf(const RacePoints& point);
    // Unlocked, and in a zone that is.
    bool CanRace(const RacePoints& point);

    DistrictContainer& currentDistrict() { return districtContainer[static_cast<std::size_t>(district)]; }
    Zones& currentZone() { return ZoneOf(indexedPoint()); }
    Zones& bossZone() { return currentDistrict().zones.back(); }
    RacePoints& indexedPoint() const { return *racePointContainer[static_cast<std::size_t>(raceIndex)]; }
    const DisctrictData& districtData() { return currentDistrict().districtData; }
    DistrictState districtState() { return currentDistrict().state; }
    void SetDistrictState(DistrictState state) { currentDistrict().state = state; }

    RaceType raceType() const { return indexedPoint().type(); }
    const std::string& sceneName() const { return indexedPoint().data.sceneName; }
    const std::string& currentRaceId() const { return indexedPoint().id; }
    bool isUnlocked() const { return indexedPoint().unlock(); }
    bool raceIsCompleted() const;
    bool raceIsRewarded() const;
    bool allowReward() const { return selectedRace && selectedRace->data.rewardAfterRace; }
    // The race opened last has loot that has not been paid.
    bool DoReward() const;
    // A daily run is paid as its runner's card says; any other race as the point under the selection.
    const RacePointData& payingRace() const;
    bool spawnBlitz() const { return racePointType != RacePointType::DriftRun && payingRace().spawnBlitz; }
    int baseRewardCredit() const { return payingRace().rewardCredit; }
    int baseRewardBlitz() const { return payingRace().rewardBlitz; }
    int rewardExp() const { return payingRace().rewardExp; }
    // What a win of it pays, bar the VIP pass: only the career's own points pay blitz.
    RaceTerms payoutTerms() const;
    RoadOrders roadOrders() const;
    int baseRep() const { return racePointType == RacePointType::DriftRun ? 0 : payingRace().baseRep; }
    float raceDuration() const { return payingRace().minimumTime; } // minutes
    SupplyDropType dropType() const { return payingRace().dropType; }
    float dropChance() const { return payingRace().dropChance; }
    bool allowSupplyDrop() const { return race->data.allowSupplyDrop; }

protected:
    User& user;

private:
    void StepSelection(int direction);
};

} // namespace torvask
