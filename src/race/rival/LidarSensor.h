// The player's car's eyes while its autopilot drives.
#pragma once

#include "engine/routines/Routine.h"
#include "race/rival/SensorFan.h"

namespace torvask {

class LidarSensor : public SensorFan {
public:
    using SensorFan::SensorFan;

    bool counterSteer = false; // it saw a wall; the autopilot clears this

    void Start() override;
    void LateFrame() override;

private:
    Routine KeepPickingASide();
    Routine Swerve();

    bool swervesLeft = false;
};

} // namespace torvask
