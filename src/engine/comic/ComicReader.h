// Turns the reader's swipes, taps, keys and tilt into steps of the comic, and moves the pages each frame.
#pragma once

#include "engine/scene/Component.h"

#include <functional>

namespace torvask::comic {

class ComicReader : public Component {
public:
    /// Layout units a finger must travel sideways to turn a page.
    float swipeDistance = 60;
    /// A touch that moved less than this is a tap, which turns forward.
    float tapDistance = 12;
    /// g of sideways tilt that reads as a full tilt.
    float fullTilt = 0.5f;
    /// Asked before a touch is read: true keeps it for a menu over the pages.
    std::function<bool(Vec2 screenPoint)> ownsPoint;
    /// While false the reader turns nothing (the pages still follow).
    bool reading = true;

    void Frame() override;

private:
    void ReadTouches();
    void ReadKeys();
    void Turn(int by);
};

} // namespace torvask::comic
