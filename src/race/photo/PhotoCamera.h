// The camera that takes over from the race's while photo mode is open.
#pragma once

#include "engine/scene/Component.h"

namespace torvask {

class Camera;
class CameraController;

/// On the photo pivot, which rests at the middle of the player's car.
class PhotoCamera : public Component {
public:
    /// In the current scene, switched off.
    static PhotoCamera& Spawn();

    Handle<Camera> cam;
    Handle<CameraController> camController;

    void ToggleCam(bool on);
    /// Switches it off, and puts it back behind the car with its own field of view.
    void Reset();
    void ToggleCamBloom(bool on);
    void ToggleCamGlitch(bool on);
    void ToggleCamBlur(bool on);
    void ToggleBlinkHeadlight(bool on);

    void LateFrame() override;
};

} // namespace torvask
