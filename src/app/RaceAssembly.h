// Puts the race's managers on the hub, and builds the race scenes.
#pragma once

namespace torvask {

class GameManager;

/// Needs the player's record and the panels.
void AddRaceManagers(GameManager& hub);
void RegisterRaceScenes();

} // namespace torvask
