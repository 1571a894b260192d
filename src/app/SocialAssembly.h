// Puts together the player's account and avatar.
#pragma once

namespace torvask {

class GameManager;

void AddSocial(GameManager& hub);

} // namespace torvask
