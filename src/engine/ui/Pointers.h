// Hands each finger to the control that it came down on, the wheel to scroll views and the keys to a text field.
#pragma once

#include "engine/input/Input.h"
#include "engine/ui/Forward.h"

#include <vector>

namespace torvask::ui {

class Control;
struct Place;

class Pointers {
public:
    Pointers();

    void Update();
    bool Owns(int touchId) const;

    /// The topmost control or blocker at a point of the screen, of `widget` and those below it.
    static Widget* Hit(Widget& widget, const Place& outer, Vec2 point);

    Handle<Widget> hovered;
    Handle<TextField> focus;

private:
    /// A finger that came down on a widget.
    struct Grip {
        int touchId;
        /// Empty on a blocker or a disabled control, and once the control has let go.
        Handle<Control> control;
        /// The scroll view that may take the finger over.
        Handle<ScrollView> scroll;
    };

    void Begin(const TouchPoint& touch);
    static void Follow(Grip& grip, const TouchPoint& touch);
    static void LetGo(Grip& grip, bool clicked);

    std::vector<Grip> grips;
};

} // namespace torvask::ui
