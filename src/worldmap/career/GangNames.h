// How the map writes and draws the gangs.
#pragma once

#include "data/Enums.h"

#include <string>
#include <string_view>

namespace torvask {

// On the clash panel. Empty for the player and for no gang.
std::string_view AttackerName(Gangs gang);
// On a captured point's marker.
std::string_view HolderName(Gangs gang);
// True for those who never attack, and have no logo or district.
bool GangExclude(Gangs gang);
// The image's path.
std::string GangLogo(Gangs gang);

} // namespace torvask
