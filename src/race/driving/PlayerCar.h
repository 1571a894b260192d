// Builds the player's race car, from content/data/race/player_car.json and the kit and livery in the player's record.
#pragma once

#include "engine/math/Math.h"

#include <string_view>
#include <vector>

namespace torvask {

class Object;
class PlayerHandler;
struct PlayerCarTemplate;

// `position` is on the ground, under the middle of the car. The car becomes the hub's `playerHandler`.
PlayerHandler& SpawnPlayerCar(std::string_view carId, Vec3 position);

// One for each car of the catalogue, for the hub's PlayerCarContainer.
std::vector<PlayerCarTemplate> PlayerCarTemplates();

} // namespace torvask
