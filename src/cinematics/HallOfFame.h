// The story's part of the profile's hall of fame: a card for every chapter, which plays again the ones the player
// has been told. It lives in the profile's hall-of-fame tab, and brings itself up to date each time the tab opens.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widget.h"

namespace torvask {

class HallOfFame : public Component {
public:
    void Frame() override;
    /// Brings the cards in line with the chapters told.
    void Refresh();

private:
    Handle<ui::Widget> tab;
    Handle<ui::Widget> strip;
    bool shown = false;
};

} // namespace torvask
