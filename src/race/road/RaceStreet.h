// Builds the street of a race scene from its file in content/data/scenes: sky, road, walls, traffic and pickups.
#pragma once

#include "cars/Road.h"
#include "engine/math/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace torvask {

class RaceMapData;

std::vector<std::string> RaceSceneNames();

/// For the race that the hub has selected. Call it while the scene is being built; the street follows the hub's
/// playerHandler once there is one. The cameras of the returned RaceMapData are the caller's to fill in.
RaceMapData& BuildRaceStreet(std::string_view scene);

/// Where the cars that can still be hit are, and the pickups that can still be collected. Empty outside a race.
std::vector<Vec3> LiveTraffic();
std::vector<Vec3> LivePickups();

} // namespace torvask
