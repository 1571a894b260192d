// The news menu: its backdrop and the tab it shows, the inbox or the redeem-code panel.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

namespace torvask {

class NewsletterReedemHandler : public Component {
public:
    enum class MultipleMenusState { Idle, Show, Hide };
    /// The panel open.
    enum class BlockerType { Newsletter = 2, Reedem = 3 };

    MultipleMenusState state = MultipleMenusState::Idle;
    BlockerType type = BlockerType::Newsletter;

    /// The main menu's news button: the screen opens on the inbox.
    void Show();
    /// The close control and the back key.
    void Close();
    void Hide();
    void SetType(BlockerType open) { type = open; }

    ui::Widget& Screen() const { return *screen; }

    void Created() override;

private:
    ui::Widget* screen = nullptr;
};

} // namespace torvask
