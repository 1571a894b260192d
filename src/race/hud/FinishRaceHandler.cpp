/*
 * Switches the badge between its rank and its drift points by alpha alone; each setter hides the
 * other result, so a caller can go from one to the other without a hide call between.
 */
#include "race/hud/FinishRaceHandler.h"

#include "engine/ui/Widgets.h"

namespace torvask {

FinishRaceHandler::FinishRaceHandler(ui::Widget& badge)
    : rank(badge.Get("Rank")), drift(badge.Get("Drift")), posLabel(rank.Get<ui::Label>("Value")),
      driftPointLabel(drift.Get<ui::Label>("Value"))
{
}

void FinishRaceHandler::SetPosStanding(int pos)
{
    rank.alpha = 1;
    HideDriftResult();
    posLabel.SetNumber(pos);
}

void FinishRaceHandler::HidePosStanding()
{
    rank.alpha = 0;
}

void FinishRaceHandler::SetDriftPointResult(int driftPoint)
{
    HidePosStanding();
    drift.alpha = 1;
    driftPointLabel.SetNumber(driftPoint);
}

void FinishRaceHandler::HideDriftResult()
{
    drift.alpha = 0;
}

} // namespace torvask
