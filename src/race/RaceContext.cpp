/*
 * Answers questions about the race from the hub's present state. Difficulty falls back to Easy and
 * the bend to 0 when their source is missing, but PlayerLeads and GapToRival need the HUD manager
 * and its positioning to exist.
 */
#include "race/RaceContext.h"

#include "data/GlobalUserData.h"
#include "race/driving/PlayerHandler.h"
#include "race/flow/PlayerHealth.h"
#include "race/flow/Positioning.h"
#include "race/hud/HudManager.h"
#include "race/road/CurvedHandler.h"
#include "race/road/RaceMapData.h"

namespace torvask {

Difficulty RaceDifficulty()
{
    return Hub().map.difficulty ? Hub().map.difficulty() : Difficulty::Easy;
}

float CurrentBend()
{
    const RaceMapData* map = Hub().mapData;
    return map && map->curvedHandler ? map->curvedHandler->currentHorizontal() : 0;
}

bool PlayerLeads()
{
    return Hub().hudManager->positioning->posPlayer <= 1;
}

float GapToRival()
{
    return Hub().hudManager->positioning->dist;
}

bool CarsMayMove()
{
    // The null check must precede the health lookup.
    return GameIsPlaying() && Hub().playerHandler && !Hub().playerHandler->playerHealth->gameOver;
}

} // namespace torvask
