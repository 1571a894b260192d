// Keeps a widget over a point of the 3D world, and hides its children while that point is out of view.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

#include <functional>
#include <optional>

namespace torvask {

class Camera;

class UIFollowTarget : public Component {
public:
    explicit UIFollowTarget(ui::Widget& follower);

    Vec2 offset;
    /// Also told the first visibility.
    std::function<void(bool visible)> onChange;
    /// The main camera when unset.
    Handle<Camera> gameCamera;

    void Init(Object* followed) { SetTarget(followed); }
    void SetTarget(Object* followed);
    bool isVisible() const { return shown == true; }

    void LateFrame() override;

private:
    void Show(bool visible);

    Handle<ui::Widget> widget;
    Handle<Object> target;
    std::optional<bool> shown;
};

} // namespace torvask
