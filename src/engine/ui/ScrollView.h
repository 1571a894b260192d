// Clips its first child, and moves it by drag, with a glide, or by the wheel.
#pragma once

#include "engine/ui/Control.h"

namespace torvask::ui {

class ScrollView : public Control {
public:
    enum class Direction { Row, Column };

    ScrollView() { clip = true; }

    /// Units from the start (the top or the left), up to `Range`.
    float Offset() const { return std::clamp(offset, 0.0f, Range()); }
    void SetOffset(float value);
    float Range() const;
    /// Scrolls just far enough to show all of a widget inside it.
    void ScrollTo(const Widget& inside);

protected:
    bool ReadKey(const Key& key) override;
    void Arrange(Place& place) const override;
    void Draw(Painter& painter) const override;
    bool Animate() override;
    void FingerDown(Vec2 point) override;
    void FingerMoved(Vec2 point) override;
    void FingerUp(bool clicked) override;
    bool KeepsDrag() const override { return true; }

private:
    friend class Pointers;

    int Along() const { return static_cast<int>(direction); }
    void Wheel(float notches);

    Direction direction = Direction::Column;
    float offset = 0;
    /// Units a second.
    float velocity = 0;
    Vec2 lastPoint;
    bool held = false;
};

} // namespace torvask::ui
