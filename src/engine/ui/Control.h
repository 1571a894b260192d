// The base of the widgets that follow a finger.
#pragma once

#include "engine/ui/Box.h"

namespace torvask::ui {

class Control : public Box {
public:
    Control() { tag = "Button"; }

    /// A disabled control does not react.
    bool enabled = true;

protected:
    friend class Pointers;

    bool ReadKey(const Key& key) override;

    // Points are on the screen.
    virtual void FingerDown(Vec2 /*point*/) {}
    virtual void FingerMoved(Vec2 /*point*/) {}
    /// `clicked` is false when the finger slid off, a scroll view took it, or the control went out of reach.
    virtual void FingerUp(bool /*clicked*/) {}
    /// False lets touches through to whatever is behind.
    virtual bool TakesTouches() const { return true; }
    /// True when a scroll view around it must leave the finger alone.
    virtual bool KeepsDrag() const { return false; }

    /// A point of the screen in the widget's own space.
    Vec2 ToLocal(Vec2 point) const { return GetPlace().toScreen.Undo(point); }

private:
    /// How far outside its rectangle a touch still counts.
    float reach = 0;
};

} // namespace torvask::ui
