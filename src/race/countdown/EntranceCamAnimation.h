// Opens a race: the car rolls in on autopilot under a moving camera, the objective shows, and the countdown runs.
#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

namespace torvask {

class EntranceCamera;

class EntranceCamAnimation : public Component {
public:
    /// Shows the car on the grid from the entrance's first view, which holds until the entrance starts.
    void FrameCar();
    void DoEntranceAnimation();

    void Created() override;

private:
    Routine Entrance();
    Routine Countdown();

    Handle<EntranceCamera> camera;
    int variant = 1;
};

} // namespace torvask
