// Turns keys and the mouse into the touches and tilt of a phone, so that the game needs no second set of controls.
#pragma once

#include "engine/math/Math.h"

namespace torvask {

class Input;

class DesktopMapping {
public:
    /// What Left and Right (or A and D) do.
    enum class Steering {
        None,
        Finger,         ///< a finger glides from the middle of the screen to that side
        ReversedFinger, ///< it glides the other way, for a scheme that steers against the drag
        Tilt,
        Buttons, ///< the game reads SteeringKeys as its two steering buttons
    };

    Steering steering = Steering::None;
    /// How far the finger glides, as a share of the screen's width, and how many widths it covers in a second.
    float fingerReach = 0.34f;
    float fingerSpeed = 2.2f;
    /// Beyond this share it only creeps on, so that a tap steers lightly and a held key ever harder.
    float fingerDart = 1;
    float fingerCreep = 0.15f;
    /// A new stroke waits at this share until one key has been held for so many seconds: taps stay near the middle.
    float fingerHalt = 0;
    float fingerHaltSeconds = 0;
    /// How long the finger stays down with no key held, so that a change of key is one unbroken stroke.
    float fingerLinger = 0.15f;
    /// In g, and g a second.
    float tiltReach = 0.55f;
    float tiltSpeed = 3;
    /// Whether the wheel pinches; a scroll view wants the wheel itself.
    bool wheelPinches = false;

    /// -1 for Left or A, 1 for Right or D, else 0.
    static int SteeringKeys();
    /// Up or W. While a finger steers, that is a swipe up.
    static bool UpPressed();
    /// Space, Down, S or the right mouse button: a second finger, and a first one too when none is down.
    static bool SecondFingerHeld();

    /// The name under which the right mouse button is fed as a key.
    static constexpr const char* rightButton = "Right Button";

    void Update(Input& input);

private:
    struct Finger {
        int id;
        bool down = false;
        Vec2 position;

        void Hold(Input& input, Vec2 at);
        void Lift(Input& input);
    };

    void SteerByFinger(Input& input);
    void Glide(int side);
    void SteerByTilt(Input& input);
    void HoldSecondFinger(Input& input);
    void Pinch(Input& input);

    Finger first{1000};
    Finger second{1001};
    Finger pinching[2]{{1002}, {1003}};
    float offset = 0; // of the first finger from the middle, in screen widths
    float idleSeconds = 0;
    int heldSide = 0;
    float heldSeconds = 0;
    bool pastHalt = false;
    bool swipeWanted = false;
    float tilt = 0;
    float pinchSpread = 0;
    float pinchTarget = 0;
};

} // namespace torvask
