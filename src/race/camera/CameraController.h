// A free camera for a paused race: a finger turns, pans or moves its pivot, and a pinch zooms.
#pragma once

#include "engine/input/PanGesture.h"
#include "engine/scene/Component.h"

#include <optional>

namespace torvask {

class Camera;

enum class PhotoModeState { RotatingX, RotatingY, Moving, Panning, Zooming };

// On the pivot, with the camera at or below it.
class CameraController : public Component {
public:
    explicit CameraController(Handle<Camera> camera) : cam(camera) {}

    PhotoModeState state = PhotoModeState::RotatingX;
    bool lockX = false;
    bool lockY = false;
    float rotateSpeed = 5;
    float moveSpeed = 10;
    float panSpeed = 1;
    float smoothTime = 3;
    float minZ = -30;
    float maxZ = 30;

    void Init() { inited = true; }
    void Close() { inited = false; }

    void Enabled() override;
    void Frame() override;
    void LateFrame() override;

private:
    void FollowPanGesture();
    void Turn(Vec2 degrees);
    void Drag(Vec2 delta);
    void PinchZoom();

    Handle<Camera> cam;
    PanGesture pan;
    bool inited = false;
    Quat originalRotation;
    Vec2 turned;           // degrees about the left and the up axis
    Vec2 rotationVelocity; // degrees a frame, once the finger has let go
    Vec2 lastTurn;
    Vec3 target;
    std::optional<float> lastDist;
};

} // namespace torvask
