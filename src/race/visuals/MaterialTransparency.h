// Fades a roadside object out while the "Detector" collider is inside its trigger.
#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <vector>

namespace torvask {

class MeshRenderer;

class MaterialTransparency : public Component {
public:
    void SetTransparency(float value);

    void TriggerEnter(Object& other) override;
    void TriggerExit(Object& other) override;

    /// Their materials must blend.
    std::vector<Handle<MeshRenderer>> renderers;
    /// Raised when a fade completes; either may be empty.
    std::function<void()> OnBeginInvisible;
    std::function<void()> OnBeginVisible;

private:
    void Fade(const Object& other, float to, const std::function<void()>& event);
};

} // namespace torvask
