// The tick that every settings slider makes.
#pragma once

namespace torvask {

class SliderSFX {
public:
    /// For a slider's onChange, which only the player's changes reach. Heard on the settings screen only.
    void Play();

private:
    double lastTick = -1;
};

} // namespace torvask
