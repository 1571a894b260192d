/*
 * Sets the collision matrix of a race: it first switches off each race layer against the 32
 * layers, then switches the listed pairs back on.
 */
#include "race/RaceLayers.h"

#include "engine/physics/Physics.h"

#include <utility>

namespace torvask {

void SetUpRaceLayers()
{
    using namespace RaceLayer;
    static constexpr std::pair<int, int> pairs[] = {
        {player, ground},     {player, border},       {player, traffic},       {player, rival},   {player, pickup},
        {rival, ground},      {rival, rivalBorder},   {rival, traffic},        {traffic, ground}, {traffic, border},
        {traffic, traffic},   {comboSensor, traffic}, {comboSensor, drafting}, {hitbox, traffic}, {hitbox, border},
        {position, position}, {detector, detector},
    };
    // The clearing has to come first, as it would wipe the pairs. A pair left out of the table,
    // such as player with rivalBorder, stays off.
    for (int layer = ground; layer <= rival; ++layer)
        for (int other = 0; other < 32; ++other)
            Physics::SetLayersCollide(layer, other, false);
    for (const auto& [first, second] : pairs)
        Physics::SetLayersCollide(first, second, true);
}

} // namespace torvask
