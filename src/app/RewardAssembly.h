// Adds the rewards, the player level, the loot and the counters that races feed to the hub.
#pragma once

namespace torvask {

class GameManager;

/// After the shell and the world map.
void AddRewards(GameManager& hub);

} // namespace torvask
