// Opens a race: the car rolls in on autopilot under a moving camera, the objective shows, and the countdown runs.
#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

namespace torvask {

class EntranceCamAnimation : public Component {
public:
    void DoEntranceAnimation();

    void Created() override;

private:
    Routine Entrance();
    Routine Countdown();
};

} // namespace torvask
