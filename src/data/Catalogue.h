// The content that several features share, read from content/data and cross-checked.
// Its records point at one another, and never move or change.
#pragma once

#include "data/CarObjStat.h"
#include "data/CareerData.h"
#include "data/LootReward.h"

#include <string_view>
#include <vector>

namespace torvask {

class ContentNode;

struct Catalogue {
    // Loads on the first call. Faulty content fails there, with the file and the place.
    static const Catalogue& Get();

    Catalogue();
    Catalogue(const Catalogue&) = delete;
    Catalogue& operator=(const Catalogue&) = delete;

    std::vector<CarParts> parts;          // parts.json
    std::vector<Requirement> starterPack; // parts.json
    std::vector<BossData> bosses;         // bosses.json
    std::vector<CarObjStat> cars;         // cars.json, in the dealership's order
    UpgradeGuide guide;                   // cars.json
    std::vector<LootReward> bundles;      // bundles.json

    // Null for an unknown id.
    const CarParts* FindPart(std::string_view partsId) const;
    const CarObjStat* FindCar(std::string_view carId) const;
    // -1 for an unknown id.
    int CarIndex(std::string_view carId) const;
    // The car that a new player owns.
    const CarObjStat& StarterCar() const;

    // For other content that refers to these by id: an unknown id fails at `id`'s place.
    const CarParts& PartAt(const ContentNode& id) const;
    const CarObjStat& CarAt(const ContentNode& id) const;
    const BossData& BossAt(const ContentNode& id) const;
    const LootReward& BundleAt(const ContentNode& id) const;
};

} // namespace torvask
