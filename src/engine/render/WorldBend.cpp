/*
 * Keeps which bend is in force and adds up how far the road has turned under the main camera.
 */
#include "engine/render/WorldBend.h"

#include "engine/render/Camera.h"
#include "engine/scene/Object.h"

namespace torvask {
namespace {

// A longer move in one frame is a cut to another camera.
constexpr float longestDrive = 5;

Handle<const WorldBend> active;

} // namespace

const WorldBend* WorldBend::Active()
{
    return active && active->IsLive() ? active.Get() : nullptr;
}

void WorldBend::Restore(const WorldBend* bend)
{
    active = bend;
}

void WorldBend::Enabled()
{
    active = this;
}

void WorldBend::LateFrame()
{
    const Camera* camera = Camera::Main();
    if (!camera)
        return;
    const double z = camera->GetObject().Drawn().position.z;
    const auto driven = static_cast<float>(z - lastCameraZ.value_or(z));
    // Stored even after a cut, so that the next frame measures from the new place.
    lastCameraZ = z;
    // The slope of c * d * d is 2 * c * d, so each metre driven turns the road by 2 * c radians:
    // 0.001 for c = 0.0005.
    if (std::abs(driven) < longestDrive)
        heading = Repeat(heading + 2 * Curvature().x * driven * radToDeg, 360);
}

} // namespace torvask
