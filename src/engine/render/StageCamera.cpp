/*
 * Hangs a child object under the stage, places it by the shot in the stage's own space and gives
 * it a camera that draws one layer into the target.
 */
#include "engine/render/StageCamera.h"

#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/scene/Object.h"

namespace torvask {

Camera& AddStageCamera(Object& stage, const StageShot& shot, const TexturePtr& target, int layer, float farClip,
                       std::string_view environment)
{
    Object& eye = stage.CreateChild("Camera");
    eye.SetLocalPosition(shot.eye);
    eye.SetLocalRotation(LookRotation(shot.lookAt - shot.eye));
    auto& camera = eye.Add<Camera>();
    camera.target = target;
    camera.fieldOfView = shot.fieldOfView;
    // One bit for one layer: layer 3 gives mask 8.
    camera.layerMask = 1u << layer;
    camera.clear = CameraClear::SolidColor;
    camera.background = Color(0);
    // With `bends` off, View takes nothing from the WorldBend in force.
    camera.fog = camera.bends = false;
    camera.farClip = farClip;
    camera.environment = Environment::Named(environment);
    return camera;
}

} // namespace torvask
