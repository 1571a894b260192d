// The race's camera: it turns a little into the car's heading and slides against it, and owns the picture's effects.
#pragma once

#include "engine/scene/Component.h"

namespace torvask {

class Camera;

// On the object that carries the Camera.
class DriftCamera : public Component {
public:
    float smoothRotate = 2;
    float rotateRange = 0.5f; // metres of slide
    float maxRotate = 0.3f;   // the tangent of half the widest turn
    bool targetPlayer = true;
    Handle<Camera> cam;

    /// The view that the race chose (the nitro widens it), without what the speed adds.
    float FieldOfView() const;
    void SetFieldOfView(float degrees);
    /// On top of the chosen view.
    void WidenForSpeed(float degrees);
    void ToggleGlitch(bool value);
    void ToggleMotionBlur(bool value);
    // Also stores the choice in the player's record.
    void ToggleBloom(bool value);
    // Without the sky the camera clears to a plain colour, and there is no fog.
    void ToggleUseSkybox(bool value);

    void Created() override;
    void Step() override;

private:
    float defaultX = 0;
    float chosenFov = 60;
    float speedWidening = 0;
};

} // namespace torvask
