/*
 * Casts rays from the car's sensor objects each step, keeping a ground flag here and writing the
 * wall flags for left and right into the car's engine.
 */
#include "race/driving/CarSensors.h"

#include "engine/scene/Object.h"
#include "race/RaceContext.h"
#include "race/RaceLayers.h"
#include "race/driving/CarEngine.h"
#include "race/driving/CarRig.h"

namespace torvask {

void CheckGround::DetectGround()
{
    constexpr float distance = 20;
    // While no race is running the flag keeps its last value.
    if (RaceIsOn() && GameIsPlaying() && !Hub().isGameOver)
        grounded = RayHits(GetObject(), GetObject().Forward(), distance, RaceLayer::ground);
}

void CollideHitDetector::Created()
{
    engine = GetObject().GetInParents<CarEngine>();
}

void CollideHitDetector::Step()
{
    engine->hitBorderL = RayHits(GetObject(), -Axis::right, distance, RaceLayer::border);
    engine->hitBorderR = RayHits(GetObject(), Axis::right, distance, RaceLayer::border);
}

} // namespace torvask
