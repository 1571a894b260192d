// The main menu: its buttons, the driver's plate and the badges.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

#include <vector>

namespace torvask {

class CustomBlinkNotification;

class MainMenuHandler : public Component {
public:
    /// The menu's layout, inside the panel twMenu.
    ui::Widget* screen = nullptr;
    std::vector<Handle<CustomBlinkNotification>> blinks;

    /// Runs on every entry into the menu.
    void Init();
    bool HasSomethingToClaim() const;

    void Created() override;

private:
    void BindButtons();
    void FillDock();

    std::vector<Handle<CustomBlinkNotification>> dockBlinks;
    std::size_t docked = 0;
};

} // namespace torvask
