// The feedback form, which mails what the player writes to the studio.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

namespace torvask {

class FeedbackManager : public Component {
public:
    void Open();
    /// False when the form was not open.
    bool Close();
    void SubmitFeedback();

    void Created() override;

private:
    ui::Widget* form = nullptr;
    ui::TextField* playerName = nullptr;
    ui::TextField* emailAddress = nullptr;
    ui::TextField* message = nullptr;
    bool isOpen = false;
};

} // namespace torvask
