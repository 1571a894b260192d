// Plays one clip at a time, and any number of one-shots over it. Hold it by value in the component that sounds.
//
// A source only keeps time, on the game's real-time clock, and the output follows it. What logic reads here is
// therefore the same with a sound device, without one, and while recording.
#pragma once

#include "engine/audio/Audio.h"

#include <array>
#include <cstdint>

namespace torvask {

struct AudioClip;
class AudioOutput;

class AudioSource {
public:
    explicit AudioSource(AudioBus bus = AudioBus::SFX);
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    AudioBus bus;
    float volume = 1;
    float attenuation = 1; ///< a second factor, for distance, that leaves `volume` free for fades
    float pitch = 1;
    float pan = 0; ///< -1 left to 1 right; mono clips only
    bool loop = false;
    bool ignoreListenerPause = false;
    ReverbPreset reverb = ReverbPreset::Off;

    /// Replaces whatever clip was playing. One-shots go on.
    void Play(const AudioClip& clip, float fromSeconds = 0);
    /// One-shots overlap freely; only when a dozen sound at once does the oldest give way.
    void PlayOneShot(const AudioClip& clip, float volumeScale = 1, float pitchScale = 1);
    void Stop();
    void SetPaused(bool value) { paused = value; }

    bool IsPlaying() const { return main.playing && !paused; }
    const AudioClip* Clip() const { return main.clip; } // the last clip given to Play
    float Position() const { return static_cast<float>(main.position); }

    /// For the audio system: all sources, oldest first.
    static void SubmitAll(AudioOutput& output);
    static void AdvanceAll(double seconds);

private:
    struct Playback {
        const AudioClip* clip = nullptr;
        std::uint64_t id = 0;
        double position = 0; ///< seconds
        float volume = 1;
        float pitch = 1;
        bool playing = false;
    };

    bool IsHeld() const;
    void Submit(AudioOutput& output, const Playback& playback, bool looping) const;
    void Advance(Playback& playback, bool looping, double seconds) const;

    Playback main;
    std::array<Playback, 12> oneShots;
    bool paused = false;
};

} // namespace torvask
