// Puts together the pause menu, the settings, photo mode and the app's services.
#pragma once

namespace torvask {

class GameManager;

void AddSettings(GameManager& hub);

} // namespace torvask
