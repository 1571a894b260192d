// What tells the player how fast the car goes, beside the speedometer: past a share of its top speed the view widens
// and streaks of wind rush past the lens.
#pragma once

#include "engine/scene/Component.h"

namespace torvask {

class ParticleSystem;

/// On the race camera's lens, next to its DriftCamera.
class SpeedSense : public Component {
public:
    struct Setup {
        float from = 0.5f;  ///< the share of the top speed at which it begins
        float degrees = 0;  ///< the widening at top speed
        float response = 2; ///< how quickly the widening follows the speed, a second
    };

    SpeedSense(Setup chosen, ParticleSystem& streaks) : setup(chosen), wind(streaks) {}

    void Frame() override;

    /// 0 below `from`, 1 at top speed.
    float rush = 0;

private:
    Setup setup;
    Handle<ParticleSystem> wind;
};

} // namespace torvask
