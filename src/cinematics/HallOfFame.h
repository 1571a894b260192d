// The profile's hall of fame: a card for every chapter of the story, which plays again the ones the player has seen.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widget.h"

namespace torvask {

class HallOfFame : public Component {
public:
    void Created() override;
    /// Brings the cards in line with the chapters seen; called as the profile opens.
    void Refresh();

private:
    Handle<ui::Widget> screen;
};

} // namespace torvask
