// A value from 0 to 1, shown by the box "Fill" and the widget "Thumb" inside it. Disabled, it is a plain bar.
#pragma once

#include "engine/ui/Control.h"

namespace torvask::ui {

class Slider : public Control {
public:
    /// Called for the player's changes, not for SetValue.
    std::function<void(float value)> onChange;
    std::function<void()> onRelease;

    float Value() const { return value; }
    void SetValue(float newValue);

protected:
    bool ReadKey(const Key& key) override;
    void Refresh() override;
    void FingerDown(Vec2 point) override { FingerMoved(point); }
    void FingerMoved(Vec2 point) override;
    void FingerUp(bool clicked) override;
    bool TakesTouches() const override { return enabled; }
    bool KeepsDrag() const override { return true; }

private:
    Handle<Box> fill;
    Handle<Widget> thumb;
    float value = 0;
    /// How many positions a finger can choose from; any when below 2.
    int steps = 0;
};

} // namespace torvask::ui
