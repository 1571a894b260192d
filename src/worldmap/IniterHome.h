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
    void Destroyed() override;

private:
    Routine Wait(float wait);
    Routine BackToMap(float wait);
    Routine SequenceToStageSelect(float wait);
    Routine ShowClaimedZone(Zones& zone);
    Routine ShowNewDistrict();
    Routine ShowBossZone();
    Routine ShowReputationAlert();
    Routine ShowPlainReturn();
    void EndSequence();

    DistrictContainer* raced = nullptr; // set while the return to the map is still to be shown
};

} // namespace torvask
