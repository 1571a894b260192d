// The badge on the finish screen that gives the finishing position or the drift points.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

namespace torvask {

class FinishRaceHandler : public Component {
public:
    /// `badge` is the layout "race/finish_badge".
    explicit FinishRaceHandler(ui::Widget& badge);

    void SetPosStanding(int pos);
    void HidePosStanding();
    void SetDriftPointResult(int driftPoint);
    void HideDriftResult();

private:
    ui::Widget& rank;
    ui::Widget& drift;
    ui::Label& posLabel;
    ui::Label& driftPointLabel;
};

} // namespace torvask
