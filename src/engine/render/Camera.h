// Looks along its object's +Z, and draws to the window or to a texture for the interface to show.
#pragma once

#include "engine/render/Environment.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Component.h"

namespace torvask {

/// `Depth` keeps what the cameras before it drew.
enum class CameraClear { Sky, SolidColor, Depth };

class Camera : public Component {
public:
    /// From the lowest order to the highest, which is how they draw.
    static std::span<Camera* const> AllLive();
    /// The first that draws to the window, or null.
    static Camera* Main();

    /// Screen points are layout units from the top left, as touches are; with a target, its pixels. These allow
    /// for the world's bend only where they say so.
    Ray ScreenPointToRay(Vec2 point) const;
    /// Where the point shows, bend included; empty when it is behind the camera.
    std::optional<Vec2> WorldToScreen(Vec3 world) const;
    Vec2 ScreenSize() const;
    Mat4 Projection(float aspect) const;

    void Enabled() override;
    void Disabled() override;

    /// Vertical, in degrees.
    float fieldOfView = 60;
    /// When above 0 there is no perspective, and this is half the height of the view in metres.
    float orthographicSize = 0;
    float nearClip = 0.3f;
    float farClip = 1000;
    /// Slides the picture without turning the camera: (1, 0) brings its middle to the right edge, (0, 1) to the top.
    Vec2 lensShift;

    std::uint32_t layerMask = ~0u;
    int order = 0;
    CameraClear clear = CameraClear::Sky;
    /// For CameraClear::SolidColor. A target may have a clear one.
    Color background{0.043f, 0.039f, 0.122f, 1};
    bool fog = true;
    bool bends = true;
    /// In place of Environment::Active.
    std::optional<Environment> environment;
    /// For a camera that draws to the window.
    PostEffects post;

    /// `std::make_shared<Texture>(width, height)`. The camera draws only in frames whose interface shows it.
    TexturePtr target;
};

} // namespace torvask
