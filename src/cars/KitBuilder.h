// Turns one kit's model into a working part of a car, going by the names of its nodes.
#pragma once

#include "cars/CarModel.h"
#include "cars/LightBlinker.h"
#include "cars/VisualKitManager.h"

#include <array>

namespace torvask {

/// The model's anchors in the two tail lamps.
inline constexpr std::array tailLampNodes{"trail_l", "trail_r"};

/// Appends to the car's kit manager and light blinker.
void AddKit(CarModel& car, const KitArt& art, CarDetail detail);
/// Appends the empty entries of a kit that the car is built without.
void AddNoKit(CarModel& car);

} // namespace torvask
