// A small count of seconds inside a ring, for the driving lesson.
#pragma once

#include "engine/scene/Component.h"

namespace torvask {

namespace ui {
class Label;
class Sprite;
class Widget;
} // namespace ui

enum class CountdownState { Idle, Countdown };

class CountdownTimer : public Component {
public:
    /// `widget` holds a radial sprite "Progress" and a label "Count".
    explicit CountdownTimer(ui::Widget& widget);

    void Show(float seconds);
    void Init() { state = CountdownState::Countdown; }
    /// Stops and hides it at once.
    void Reset();

    void Frame() override;

    CountdownState state = CountdownState::Idle;
    float second = 0;

private:
    ui::Widget& container;
    ui::Sprite& progress;
    ui::Label& countLabel;
    float tickProgress = 0;
};

} // namespace torvask
