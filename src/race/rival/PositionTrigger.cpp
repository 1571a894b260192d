/*
 * When an object tagged carPos leaves the band, the band's own number becomes the player's
 * position.
 */
#include "race/rival/PositionTrigger.h"

#include "engine/scene/Object.h"
#include "race/RaceContext.h"
#include "race/RaceLayers.h"
#include "race/flow/Positioning.h"
#include "race/hud/HudManager.h"

namespace torvask {

void PositionTrigger::TriggerExit(Object& other)
{
    if (other.tag == RaceTag::carPos)
        Hub().hudManager->positioning->posPlayer = position;
}

} // namespace torvask
