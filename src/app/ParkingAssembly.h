// Puts together friends' cars and garages: the parking lot of each home scene, and the visit on the hub.
#pragma once

namespace torvask {

class GameManager;
class VehicleContainer;

void AddParking(GameManager& hub);
/// The lot becomes the friend list's display spot.
void BuildParkingLot(VehicleContainer& cars);

} // namespace torvask
