/*
 * Answers whether the pointer is on tagged interface, and casts a ray from it into the scene. The
 * tag tests look only at the widget that Ui reports, so a tag on its parent does not count.
 */
#include "ui/widgets/PlacementHelpers.h"

#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Object.h"
#include "engine/ui/Ui.h"

namespace torvask::PlacementHelpers {
namespace {

bool Carries(const ui::Widget* widget, std::string_view tag)
{
    return widget && widget->tag == tag;
}

} // namespace

bool HoveredUI(std::string_view tag)
{
    return Carries(ui::Ui::Touched(), tag);
}

bool HitUI(std::string_view tag)
{
    return Carries(ui::Ui::Hovered(), tag);
}

bool PointerIsOverInterface()
{
    return HoveredUI("Blocker") || HoveredUI("Button") || HitUI("Blocker") || HitUI("Button");
}

std::optional<RayHit> RaycastFromMouse(std::uint32_t layerMask)
{
    const Camera* camera = Camera::Main();
    // A finger wins over the mouse. With neither, or with no main camera, the result is empty, the
    // same as for a ray that hits nothing.
    const std::optional<Vec2> pointer = Input::TouchCount() > 0 ? Input::Touches().front().position : Input::Hover();
    if (!camera || !pointer)
        return std::nullopt;
    constexpr float beyondAnyScene = 1e6f;
    const Ray ray = camera->ScreenPointToRay(*pointer);
    return Physics::Raycast(ray.origin, ray.direction, beyondAnyScene, layerMask);
}

void ToggleRenderers(const Object* object, bool on)
{
    if (object)
        object->ForEachInTree<Drawable>([on](Drawable& drawable) { drawable.SetEnabled(on); });
}

} // namespace torvask::PlacementHelpers
