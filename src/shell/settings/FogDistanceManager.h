// The sky and the fog behind each screen of the home scene, from content/data/shell/fog.json.
#pragma once

#include "hub/GameStates.h"

namespace torvask::FogDistanceManager {

/// A screen without an entry keeps what was there. So does the main menu, whose room brings its own.
void ToggleFog(MenuState state);

} // namespace torvask::FogDistanceManager
