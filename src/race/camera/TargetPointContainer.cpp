/*
 * Picks the object that the race cameras follow, from the hub's cars and the player's camera
 * setting.
 */
#include "race/camera/TargetPointContainer.h"

#include "data/User.h"
#include "engine/scene/Object.h"
#include "race/RaceContext.h"
#include "race/driving/PlayerHandler.h"

namespace torvask {

Object* CameraTarget(bool targetPlayer)
{
    if (!Hub().playerHandler)
        return nullptr;
    Object& car = Hub().playerHandler->GetObject();
    // Without a rival this falls back on the player's car itself, not on one of its two points.
    if (!targetPlayer)
        return Hub().rivalCar ? Hub().rivalCar.Get() : &car;
    const auto& points = *car.Get<TargetPointContainer>();
    return PlayerRecord().camType == CameraType::Static ? points.staticCam : points.dynamicCam;
}

} // namespace torvask
