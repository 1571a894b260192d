// Puts the race HUD and the driving lesson's overlay on the hub.
#pragma once

namespace torvask {

class GameManager;

void AddHud(GameManager& hub);

} // namespace torvask
