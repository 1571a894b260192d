// The on-screen drive buttons of the Tilt and Tap schemes.
#pragma once

#include "data/Enums.h"
#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

#include <vector>

namespace torvask {

class ControllerButton;

class ControllerButtonContainer : public Component {
public:
    /// `overlay` includes the layout "race/drive_buttons".
    explicit ControllerButtonContainer(ui::Widget& overlay);

    /// Binds the buttons to the player's car, and shows those of that scheme.
    void Init(ControllerType type);
    void Hide();
    void Created() override;

private:
    ui::Widget& tilt;
    ui::Widget& tap;
    std::vector<Handle<ControllerButton>> buttons;
};

} // namespace torvask
