// The moving fingers that act out each gesture of the driving lesson, and the keys that stand for them on a desktop.
#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

#include <vector>

namespace torvask {

class LessonHints : public Component {
public:
    /// `overlay` is the layout "race/lesson".
    explicit LessonHints(ui::Widget& overlay);

    void ShowGrip();
    void ShowDrift();
    void ShowSwipe();
    void ShowBrakeDrift();
    /// Stops them all, and hides the fingers.
    void Stop();

    void Frame() override;

private:
    /// One side of the brake-drift hint.
    struct Hand {
        ui::Widget& finger;
        ui::Widget& tap;
        float side; ///< -1 is left
    };

    void Run(Routine routine);
    Routine SweepGripFinger();
    Routine PullDriftFinger();
    Routine AlternateHands();
    static Routine FlickAndHold(Hand flicking, Hand holding);

    ui::Widget& fingerGrip;
    ui::Widget& fingerDrift;
    ui::Widget& fingerSwipeUp;
    Hand left;
    Hand right;
    Vec2 swipeStart;
    std::vector<ui::Widget*> keyLines;
};

} // namespace torvask
