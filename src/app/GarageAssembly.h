// Adds the dealership, the workshop's shops and the reward showcase to the hub.
#pragma once

namespace torvask {

class GameManager;

void AddGarage(GameManager& hub);

} // namespace torvask
