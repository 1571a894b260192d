// A camera that draws a small stage of its own into a picture for the interface: a car or a box on a pedestal.
#pragma once

#include "engine/math/Math.h"
#include "engine/render/Texture.h"

#include <string_view>

namespace torvask {

class Camera;
class Object;

struct StageShot {
    Vec3 eye;
    Vec3 lookAt;
    float fieldOfView = 0;
};

/// Adds the camera as a child of `stage`, looking from `shot.eye` to `shot.lookAt`, seeing only `layer`, on a clear
/// background and in the named environment's light.
Camera& AddStageCamera(Object& stage, const StageShot& shot, const TexturePtr& target, int layer, float farClip,
                       std::string_view environment);

} // namespace torvask
