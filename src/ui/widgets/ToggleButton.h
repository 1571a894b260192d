// An on/off switch whose shown side pops.
#pragma once

#include "engine/ui/Forward.h"

#include <functional>

namespace torvask {

/// Drives a toggle that has the children "On" and "Off".
class ToggleButton {
public:
    /// `onToggle` runs for the player's clicks, and not for Switch.
    ToggleButton(ui::Toggle& widget, std::function<void()> onToggle);

    void Switch(bool value) const;

private:
    ui::Toggle* toggle;
};

} // namespace torvask
