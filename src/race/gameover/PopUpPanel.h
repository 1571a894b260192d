// What the game-over screens share: a fading panel whose card pops open and collapses.
#pragma once

#include "engine/routines/Routine.h"

namespace torvask {

namespace ui {
class Widget;
}

/// Runs on real time, because the game stands still behind it.
class PopUpPanel {
public:
    /// The layout has a card named "Container".
    void Load(const char* layout);
    ui::Widget& Root() const { return *root; }
    ui::Widget& Container() const { return *container; }

    /// Shows the game-over layer and runs `sequence`, in place of one that is still running.
    void Show(Routine sequence);
    void Hide();

    static void PopOpen(ui::Widget& widget);
    static void CollapseAtOnce(ui::Widget& widget);

private:
    void Play(Routine sequence);
    Routine Closing();

    ui::Widget* root = nullptr;
    ui::Widget* container = nullptr;
    RoutineId playing;
};

} // namespace torvask
