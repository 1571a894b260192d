// The shopkeeper's speech bubble, which types out a greeting.
#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

namespace torvask {

class NPCGreetings : public Component {
public:
    explicit NPCGreetings(ui::Widget& speechBubble) : bubble(speechBubble) {}

    /// Breaks off the greeting that is showing.
    void SetGreeting();

private:
    Routine Greeting();
    void ShowBubble(bool shown);

    ui::Widget& bubble;
};

} // namespace torvask
