// Builds a rival's race car, from its template and content/data/race/rival_car.json.
#pragma once

#include "engine/math/Math.h"

namespace torvask {

class RivalAI;
struct RivalTemplate;

// `position` is on the ground, ahead of the player's car. The car becomes the hub's `rivalCar` and `rivalHandler`.
RivalAI& SpawnRival(const RivalTemplate& rival, Vec3 position);

} // namespace torvask
