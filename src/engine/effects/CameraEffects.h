// One-call effects over what a camera shows: a flash, a zoom, a fade out and in, a radial blur, a glitch and comic
// speed lines, each in its own look and length. They play over the current camera's view, on real time.
#pragma once

namespace torvask::ui {
class Widget;
}

namespace torvask::effects {

/// The widget that covers what the camera shows; the effects are drawn over it, and a zoom scales it. Null stops
/// them all.
void SetCurrentCamera(ui::Widget* view);
ui::Widget* CurrentCamera();

// Each does nothing without a current camera.
void Flash();
void Zoom();
void FadeOutIn();
void RadialBlur();
void Glitch();
void SpeedLines();

/// How far each effect has come: 0 when it is not showing. For tests and for sounds that go with them.
struct Levels {
    float flash = 0;
    float fade = 0;
    float radial = 0;
    float glitch = 0;
    float speed = 0;
    float zoom = 1;
};
Levels CurrentLevels();

} // namespace torvask::effects
