// Turns each frame's list of sounds into OpenAL voices, on the sound device or into memory.
#pragma once

#include "engine/audio/Audio.h"

#include <cstdint>
#include <memory>
#include <span>

namespace torvask {

struct AudioClip;

// One sound as it should be heard in this frame.
struct Sound {
    std::uint64_t id = 0; ///< the same from frame to frame
    const AudioClip* clip = nullptr;
    double position = 0; ///< seconds
    float gain = 1;
    float pitch = 1;
    float pan = 0;
    bool loop = false;
    ReverbPreset reverb = ReverbPreset::Off;
};

// Only one may be open at a time.
class AudioOutput {
public:
    static constexpr int rate = 48000;
    static constexpr int channels = 2;

    /// Both return null when there is no such device.
    static std::unique_ptr<AudioOutput> OpenDevice();
    static std::unique_ptr<AudioOutput> OpenLoopback();

    virtual ~AudioOutput() = default;

    virtual void Submit(const Sound& sound) = 0;
    /// Fades out every sound that was not submitted since the last call.
    virtual void EndFrame() = 0;
    /// Decodes one more clip ahead of its first use, which would otherwise hold up that frame.
    virtual void PrepareNextClip() = 0;
    /// Loopback only: mixes the next interleaved samples.
    virtual void Render(std::span<float> samples) = 0;
};

} // namespace torvask
