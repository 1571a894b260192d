// Builds the race's chase camera and the camera drone, from content/data/race/camera.json.
#pragma once

#include "engine/core/Handle.h"

namespace torvask {

class CameraShakeHandler;
class DriftCamera;
class Object;

struct CameraRig {
    Handle<DriftCamera> driftCam;
    Handle<CameraShakeHandler> camShake;
};

// It finds the hub's car by itself, so it may be built first. Also sets the hub's `driftFX`.
CameraRig SpawnCameraRig();

Object& SpawnDrone(Object& car);

} // namespace torvask
