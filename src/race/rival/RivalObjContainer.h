// The rivals and bosses that a race can put on the road, from content/data/race/rivals.json. Lives on the hub.
#pragma once

#include "data/CarObjStat.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace torvask {

// Where a rival's statistics come from: its own preset, or a share of the player's.
enum class RivalType { AIPreset, Progressive, Asynchronous };
enum class RivalCarType { Reguler, Boss };

struct RivalTemplate {
    std::string name; // on its name plate
    std::string carId;
    int kit = 0;
    int livery = 0;
    RivalCarType carType = RivalCarType::Reguler;
    const BossData* bossData = nullptr;
    RivalType type = RivalType::Progressive;
    RivalCarData data; // unused by a `Progressive` rival
};

class RivalObjContainer : public Component {
public:
    RivalObjContainer();

    std::vector<RivalTemplate> rivalObjCar;
    std::vector<RivalTemplate> bossesCar; // by district
};

} // namespace torvask
