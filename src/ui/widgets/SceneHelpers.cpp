/*
 * Small per-frame behaviours for scene objects. VisibilityWatcher tests its object against the
 * live cameras and calls LeftView on the change from seen to unseen; its subclasses decide what
 * happens then.
 */
#include "ui/widgets/SceneHelpers.h"

#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/View.h"
#include "engine/routines/Routine.h"

namespace torvask {
namespace {

bool IsInView(const Object& object, const Camera& camera)
{
    const Vec2 screen = camera.ScreenSize();
    const View view(camera, screen.x / screen.y);
    const Bounds& bounds = object.Get<MeshRenderer>()->mesh->bounds;
    // A sphere's radius needs no rotation: extents (1, 2, 2) at scale 1 give 3, which covers the
    // mesh however it is turned.
    const float radius = glm::length(bounds.extents * object.Scale());
    return view.Sees(view.Bent(Bounds{view.Relative(object.TransformPoint(bounds.centre)), Vec3(radius)}));
}

} // namespace

void LookUpTarget::Frame()
{
    if (target)
        GetObject().LookAt(target->Position());
}

void IdleRotator::LateFrame()
{
    GetObject().SetRotation(Quat());
}

void Movement::Frame()
{
    GetObject().SetPosition(GetObject().Position() + movementVector * Time::Delta());
}

void VisibilityWatcher::LateFrame()
{
    const bool seen =
        std::ranges::any_of(Camera::AllLive(), [this](const Camera* camera) { return IsInView(GetObject(), *camera); });
    // wasSeen starts false, so an object that has never been in view is not reported.
    if (std::exchange(wasSeen, seen) && !seen)
        LeftView();
}

void BecameInvisible::LeftView()
{
    GetObject().Get<MeshRenderer>()->SetEnabled(false);
}

void DestroyOnInvisible::Start()
{
    // Counted from Start, whether the object has been seen or not.
    Routines::After(20, [this] { LeftView(); }, {.owner = this});
}

void DestroyOnInvisible::LeftView()
{
    GetObject().Destroy();
}

void CollisionHitDebug::TriggerEnter(Object& other)
{
    if (debug)
        Log::Info("{}", other.name);
}

} // namespace torvask
