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
    // Rests at the middle of the car, with the camera below it in the hierarchy: turning it circles the car.
    // Nothing in the rig moves it, so a cutscene may, if it puts it back.
    Handle<Object> orbit;
};

// It finds the hub's car by itself, so it may be built first. Also sets the hub's `driftFX`.
CameraRig SpawnCameraRig();

Object& SpawnDrone(Object& car);

} // namespace torvask
