// A district of the map: its zones, the last of which is the boss's, and its races outside the zones.
#pragma once

#include "worldmap/career/Zones.h"

#include <vector>

namespace torvask {

struct Catalogue;

struct DistrictContainer {
    DisctrictData districtData;
    DistrictState state = DistrictState::Idle; // what the next return from a race has to show; not saved
    std::vector<Zones> zones;
    std::vector<RacePoints> uniqueRaces;
    const BossData* requiredBossData = nullptr; // whose defeat opens it
    DistrictContainer* targetUnlock = nullptr;  // what its own boss's defeat opens
    bool unlocked = false;                      // as of the last `CheckUnlockStatus`

    // Brings the district and its zones in line with the record, and registers it once its required boss is beaten.
    void CheckUnlockStatus(User& user);
};

// Reads content/data/career.json. The districts point at one another: move the list, never copy it.
std::vector<DistrictContainer> LoadDistricts(User& user, const Catalogue& catalogue);

} // namespace torvask
