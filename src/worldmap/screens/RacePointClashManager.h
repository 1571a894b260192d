// The panel on which a gang attacks one of the player's race points, and the player races for it or gives it up.
#pragma once

#include "data/Enums.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

namespace torvask {

class RacePoints;

class RacePointClashManager : public Component {
public:
    // From `Init` to `Close`.
    bool clashOn = false;

    // The panel comes up after `delay` seconds, which lets the camera reach the target.
    void Init(Gangs gang, const RacePoints& target, float delay);
    void Close();

    void Created() override;

private:
    void ShowPanel(bool show) const;

    ui::Widget* screen = nullptr;
    RoutineId opening;
};

} // namespace torvask
