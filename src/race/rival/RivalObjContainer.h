// The rivals and bosses that a race can put on the road, from content/data/race/rivals.json. Lives on the hub.
#pragma once

#include "data/CarObjStat.h"
#include "engine/scene/Component.h"

#include <array>
#include <string>
#include <vector>

namespace torvask {

// Where a rival's statistics come from: the preset of the race's difficulty, a share of the player's, or its own.
enum class RivalType { AIPreset, Progressive, Asynchronous };

// One for each Difficulty.
using RivalPresets = std::array<RivalCarData, 3>;

struct RivalTemplate {
    std::string carId;
    int kit = 0;
    int livery = 0;
    const BossData* bossData = nullptr; // null for a street rival
    RivalType type = RivalType::Progressive;
    RivalPresets data; // unused by a `Progressive` rival
};

class RivalObjContainer : public Component {
public:
    RivalObjContainer();

    std::vector<RivalTemplate> rivalObjCar;
    std::vector<RivalTemplate> bossesCar; // by district
};

} // namespace torvask
