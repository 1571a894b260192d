// The world map's camera: one finger or the mouse pans it, two fingers or the wheel zoom it, and it glides to races.
#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

#include <optional>

namespace torvask {

class Camera;

// Positions are in the map's own space.
class CameraHandler : public Component {
public:
    explicit CameraHandler(Camera& mapCamera);

    // Replaces the glide that is running. The player's input waits until it has ended.
    void GlideTo(Vec3 position, float extraHeight = 0);
    bool IsGliding() const { return Routines::IsRunning(glideTag); }
    // A positive step moves in.
    void ZoomCamera(float offset, float speed);

    void LateFrame() override;

private:
    static constexpr const char* glideTag = "move";

    struct Framing {
        Vec3 focus; // on the ground, in the middle of the picture
        float height = 0;
        float fieldOfView = 60;
    };

    Routine Glide();
    void HandleTouch();
    void PanCamera(Vec2 screenDelta);
    void Follow(float rate);

    Handle<Camera> cam;
    Framing wanted;
    std::optional<Framing> shown; // empty until the first glide
    std::optional<float> lastFingerGap;
};

} // namespace torvask
