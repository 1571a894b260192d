// A car's crash, skid, nitro and brake sounds.
#pragma once

#include "race/audio/CarSFXHandler.h"

#include <array>

namespace torvask {

/// Kept by a car, to start and stop its skid only on a change.
enum class TireSFXState { Idle = 0, Play = 1 };

class CarSFXManager : public Component {
public:
    Handle<CarSFXHandler> crash;
    Handle<CarSFXHandler> skid;
    Handle<CarSFXHandler> nitro;
    Handle<CarSFXHandler> brake;

    void PlayCrashSFX() { crash->PlaySFX(); }
    void PlaySkidSFX() { skid->PlaySFX(); }
    void StopSkidSFX() { skid->StopSFX(); }
    void PlayNitroSFX(float duration) { nitro->PlaySFX(duration); }
    void PlayBrakeSFX() { brake->PlaySFX(); }
    void TogglePauseSFX(bool value)
    {
        for (CarSFXHandler* channel : Channels())
            channel->TogglePause(value);
    }

    std::array<CarSFXHandler*, 4> Channels() const { return {crash, skid, nitro, brake}; }
};

} // namespace torvask
