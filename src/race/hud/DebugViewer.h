// A developer's overlay for tuning the controls. The game never adds it: put it on any object and feed it.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

#include <string_view>

namespace torvask {

class DebugViewer : public Component {
public:
    DebugViewer();

    void SetSliders(float steering, float feedback);
    void SetX(float x);
    void SetCurve(float curve);
    void SetStates(std::string_view touch, std::string_view drift, std::string_view mouse);
    void SetGrounded(bool grounded);

private:
    ui::Widget& overlay;
};

} // namespace torvask
