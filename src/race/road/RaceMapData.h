// The parts of a race scene that the rest of the race looks up, reached as the hub's mapData.
#pragma once

#include "engine/scene/Object.h"

namespace torvask {

class CameraShakeHandler;
class CurvedHandler;
class DriftCamera;
class RoadSpawner;

class RaceMapData : public Component {
public:
    Handle<CurvedHandler> curvedHandler;
    Handle<RoadSpawner> roadSpawner;
    Handle<DriftCamera> driftCam;
    Handle<CameraShakeHandler> camShake;
    /// The traffic car spawned last.
    Handle<Object> traffic;
};

} // namespace torvask
