// The sound of a car's engine, made from its speed: loops at a few speeds and loads are pitched and cross-faded,
// under a turbo's whistle and a supercharger's whine.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

#include <array>

namespace torvask {

/// A loop, and the engine speed at which it plays at its own pitch.
struct EngineLoop {
    const AudioClip* clip = nullptr;
    float rpm = 1;
    float gain = 1;
};

/// What one engine sounds like. A turbo or supercharger that it lacks has no clip.
struct EngineVoice {
    std::array<EngineLoop, 3> onLoad; ///< by rising speed
    EngineLoop coasting;
    EngineLoop turbo;
    const AudioClip* blowOff = nullptr;
    EngineLoop supercharger;
    float idleRpm = 0;
    float maxRpm = 0;
};

void Read(const ContentNode& node, EngineLoop& loop);
void Read(const ContentNode& node, EngineVoice& voice);

class EngineSynth {
public:
    struct Layer {
        float masterVolume = 1;
        bool paused = false;
    };

    /// `engineVoice` must outlive it.
    explicit EngineSynth(const EngineVoice& engineVoice);

    float rpm = 0;
    bool gasPedalPressed = false;
    bool rpmLimiter = false; ///< the ignition stutters near the maximum speed
    bool reversing = false;  ///< the engine is held to half its speed
    ReverbPreset reverb = ReverbPreset::Off;
    float attenuation = 1;
    float pan = 0;
    Layer engine;
    Layer turbo;
    Layer supercharger;

    float MaxRpm() const { return voice.maxRpm; }
    /// Once a frame.
    void Update(float seconds);

private:
    void FollowInputs(float seconds);
    void MixEngine();
    void Drive(AudioSource& source, const EngineLoop& loop, const Layer& layer, float level) const;

    const EngineVoice& voice;
    std::array<AudioSource, 3> onLoadSources;
    AudioSource coastingSource;
    AudioSource turboSource;
    AudioSource blowOffSource;
    AudioSource superchargerSource;

    float smoothRpm;
    float load = 0;  // 0 coasting to 1 pulling
    float boost = 0; // 0 to 1
    float waver = 1;
    double clock = 0;
};

} // namespace torvask
