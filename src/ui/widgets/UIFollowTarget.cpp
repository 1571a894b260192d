/*
 * Projects the target to the screen in LateFrame, eases the widget towards that point, and reports
 * changes of visibility. Without a target, widget or camera it does nothing, so the last state
 * stays.
 */
#include "ui/widgets/UIFollowTarget.h"

#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/ui/Widgets.h"

namespace torvask {

UIFollowTarget::UIFollowTarget(ui::Widget& follower) : widget(follower) {}

void UIFollowTarget::SetTarget(Object* followed)
{
    target = followed;
    LateFrame();
}

void UIFollowTarget::LateFrame()
{
    const Camera* camera = gameCamera ? gameCamera.Get() : Camera::Main();
    if (!target || !widget || !camera)
        return;
    const std::optional<Vec2> point = camera->WorldToScreen(Vec3(target->Drawn().position));
    const Vec2 screen = camera->ScreenSize();
    const bool visible = point && point->x > 0 && point->x < screen.x && point->y > 0 && point->y < screen.y;
    // Covers about 42% of the way in a 60th of a second. Out of view the widget is not moved, so
    // on return it eases in from its old place.
    if (visible)
        widget->position =
            Lerp(widget->position, glm::roundEven(widget->PositionAt(*point)) + offset, Time::Delta() * 25);
    // An empty shown differs from both values, so the first result gets through.
    if (shown != visible)
        Show(visible);
}

void UIFollowTarget::Show(bool visible)
{
    shown = visible;
    for (const auto& child : widget->Children())
        child->SetActive(visible);
    if (onChange)
        onChange(visible);
}

} // namespace torvask
