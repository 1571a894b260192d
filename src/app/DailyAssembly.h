// Puts together what the player comes back for every day: the daily tasks, the achievements, the daily reward, the
// daily runs and the profile, and their buttons on the main menu.
#pragma once

namespace torvask {

class GameManager;

void AddDaily(GameManager& hub);

} // namespace torvask
