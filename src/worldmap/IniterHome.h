// Runs when the home scene loads: books a won race, then plays the return to the map or to the start screen.
#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

namespace torvask {

class RunnerManager;
class Zones;
struct DistrictContainer;

class IniterHome : public Component {
public:
    Handle<RunnerManager> runner; // the start screen's street, handed to the hub

    void Created() override;
    void Start() override;

private:
    Routine Wait(float wait);
    Routine SequenceToStageSelect(float wait);
    Routine ShowClaimedZone(Zones& zone);
    Routine ShowNewDistrict(DistrictContainer& beaten);
    Routine ShowBossZone();
    Routine ShowReputationAlert();
    Routine ShowPlainReturn();
    bool DoReward() const;
};

} // namespace torvask
