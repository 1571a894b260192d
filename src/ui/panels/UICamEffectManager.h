// The lens look of the picture: one for races, one for menus, and a short glitch.
#pragma once

#include "engine/scene/Component.h"

namespace torvask {

class UICamEffectManager : public Component {
public:
    /// True for the race look, false for the menu look.
    void ToggleLensHud(bool toggle);
    /// Always ends in the menu look.
    void DoGlitch();
};

} // namespace torvask
