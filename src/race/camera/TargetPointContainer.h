// The two points on a car that the race camera can follow; the player's settings choose between them.
#pragma once

#include "engine/scene/Component.h"

namespace torvask {

class TargetPointContainer : public Component {
public:
    Handle<Object> staticCam;  // never turns
    Handle<Object> dynamicCam; // swings with the drift
};

// What the race cameras follow: the player's chosen point, or else the rival. Null before the cars are spawned.
Object* CameraTarget(bool targetPlayer);

} // namespace torvask
