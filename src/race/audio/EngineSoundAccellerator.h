// Feeds a car's engine synthesiser with the car's speed and the reverb of its surroundings.
#pragma once

#include "engine/audio/EngineSynth.h"
#include "engine/scene/Component.h"

namespace torvask {

class EngineSoundAccellerator : public Component {
public:
    EngineSoundAccellerator(const EngineVoice& voice, float rpmPerSpeed)
        : engineSound(voice), rpmMultiplier(rpmPerSpeed)
    {
    }

    EngineSynth engineSound;
    ReverbPreset reverbZoneSetting = ReverbPreset::City;
    float rpmMultiplier;
    float rpm = 0;

    void Start() override;
    void Frame() override;
    void Disabled() override;
    void Enabled() override { TogglePauseEngineSound(false); }

    /// `speed` is the car's `accel`.
    void SetRpm(float speed) { rpm = rpmMultiplier * speed; }
    void SetReverbZoneType(ReverbPreset reverbType) { reverbZoneSetting = reverbType; }
    void TogglePauseEngineSound(bool value);
    void TogglePauseTurboSound(bool value) { engineSound.turbo.paused = value; }
    void TogglePauseSuperchargerSound(bool value) { engineSound.supercharger.paused = value; }
};

} // namespace torvask
