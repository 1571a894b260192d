// Counts "3", "2", "1" before time runs again after a pause.
#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

namespace torvask {

namespace ui {
class Label;
class Widget;
} // namespace ui

class CountdownResume : public Component {
public:
    void ShowCountdown();
    /// Also stops a count that is running, so that it cannot resume a race that was paused again.
    void HideCountdown();
    void SetLabel(int num);

    void Created() override;

private:
    Routine CountDown();

    ui::Widget* widget = nullptr;
    ui::Widget* countdown = nullptr;
    ui::Label* countdownLabel = nullptr;
    RoutineId counting;
};

} // namespace torvask
