// A car's driving statistics: the catalogue's base values plus the upgrades in the player's record.
#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace torvask {

struct CarAttributes;

class Cars : public Component {
public:
    std::string carId;
    float topSpeed = 0;             // metres a second
    float acceleration = 2;         // metres a second, each second
    float brakeDuration = 4;        // seconds
    float handlingResponseTime = 1; // scales the bend's push and the counter-steer forces
    float nitroAccelPlusTime = 1;   // seconds to reach nitro speed
    float nitroDuration = 1;        // seconds; a refill takes ten times as long
    float accelerationPlus = 0;     // extra speed for each call of the accelerator

    // Also refreshes the record's base values from the catalogue, so that a rebalanced car reaches old saves.
    void InitStat();
    void SetAttributes(const CarAttributes& record);
};

} // namespace torvask
