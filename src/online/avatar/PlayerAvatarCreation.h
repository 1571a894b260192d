// The screen on which a new player makes an avatar and types a gamer tag.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

namespace torvask {

class SelectAvatarPartMenu;

class PlayerAvatarCreation : public Component {
public:
    Handle<SelectAvatarPartMenu> selectAvatarMenu;

    void Show();
    void Hide();
    /// Refuses an empty name; otherwise saves, and goes on to the main menu.
    void Proceed();

    void Created() override;

private:
    void AskForName();
    ui::Widget* twPanel = nullptr;
    ui::TextField* textfield = nullptr;
};

} // namespace torvask
