// The sign that announces the next bend.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"
#include "race/road/RoadBend.h"

namespace torvask {

class RaceDirectionManager : public Component {
public:
    explicit RaceDirectionManager(ui::Widget& hud);

    void Show(RaceDirection direction);
    void Hide();

private:
    ui::Widget& pivot;
    ui::Sprite& arrow;
};

} // namespace torvask
