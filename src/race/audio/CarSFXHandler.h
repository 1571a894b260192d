// One of a car's four sound channels. Starting a clip replaces whatever the channel played.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

#include <vector>

namespace torvask {

enum class CarSFXType { Crash = 0, Nitro = 1, SkidTire = 2, Brake = 3 };

/// What a channel plays; only the clips of its type are set.
struct CarSFXClips {
    CarSFXType type = CarSFXType::Crash;
    float level = 1;
    const AudioClip* sfxClip = nullptr;
    const AudioClip* nosStart = nullptr;
    const AudioClip* nosOff = nullptr;
    std::vector<const AudioClip*> crashes;
};

class CarSFXHandler : public Component {
public:
    /// `channelClips` must outlive it.
    explicit CarSFXHandler(const CarSFXClips& channelClips);

    AudioSource audioSource{AudioBus::Car};

    void PlaySFX();
    /// The nitro channel only: the ignition now, and the release after `duration` seconds of game time.
    void PlaySFX(float duration);
    void StopSFX();
    /// Only a clip that the pause interrupted goes on afterwards.
    void TogglePause(bool value) { audioSource.SetPaused(value); }
    void Place(float attenuation, float pan);

private:
    Routine BurnNitro(float duration);

    const CarSFXClips& clips;
};

} // namespace torvask
