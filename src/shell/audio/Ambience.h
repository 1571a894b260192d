// A scene's own sounds: a loop that fades in and out with its object, and clips that pass by now and then.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

#include <vector>

namespace torvask {

class AudioFadeManager : public Component {
public:
    struct Settings {
        const AudioClip* clip = nullptr;
        float maxVolume = 1;
        float delay = 0;        ///< seconds of each fade
        bool randomize = false; ///< starts anywhere in the clip's first half
    };

    explicit AudioFadeManager(const Settings& values) : settings(values) {}

    AudioSource audioSource;

    void Enabled() override;
    void Disabled() override;

private:
    Settings settings;
};

class AmbienceSFXRandomizer : public Component {
public:
    struct Settings {
        std::vector<const AudioClip*> clips;
        int waitTime = 0; ///< the pause between clips is from 10 s up to, and not including, this
        float maxVolume = 1;
    };

    explicit AmbienceSFXRandomizer(Settings values) : settings(std::move(values)) {}

    AudioSource audioSource;

    void Start() override;

private:
    Routine PlayNowAndThen();

    Settings settings;
};

/// The city at night, for as long as the current scene lasts.
void AddCityAmbience();

} // namespace torvask
