// The banner that announces a claimed zone, or a zone or district that has opened.
#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

#include <string_view>

namespace torvask {

class ZoneEffectManager : public Component {
public:
    // The race's loot follows when the banner has closed.
    bool showReward = false;

    // Takes the place of a banner that is still showing.
    void Show(std::string_view msg, bool withReward);

    void Created() override;

private:
    Routine Sequence();

    ui::Widget* fade = nullptr;
    ui::Widget* container = nullptr;
    RoutineId showing;
};

} // namespace torvask
