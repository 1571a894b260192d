// One OpenAL source following one sound, from a whole buffer or streamed from its file. Private to this folder.
#pragma once

#include "engine/audio/AudioOutput.h"
#include "engine/audio/SoundFile.h"

#include <array>
#include <optional>
#include <vector>

namespace torvask {

class Voice {
public:
    Voice();
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    bool IsFree() const { return !sound.clip; }
    bool Follows(std::uint64_t id) const { return !IsFree() && sound.id == id && framesAbandoned == 0; }

    /// `buffer` holds the whole clip, or is 0 for a clip that is streamed.
    void Start(const Sound& started, unsigned buffer, unsigned reverbSlot);
    void Follow(const Sound& now, unsigned reverbSlot);
    void EndFrame();

private:
    void Apply(float gain, unsigned reverbSlot);
    void OpenStream();
    void FeedStream();
    bool Queue(unsigned buffer);
    bool IsSounding() const;
    void Release();

    unsigned source = 0;
    Sound sound;
    bool followed = false;
    int framesAbandoned = 0;

    std::optional<SoundFile> stream;
    std::array<unsigned, 40> streamBuffers{};
    std::size_t streamBuffersUsed = 0;
    std::vector<float> chunk;
};

// Fills an OpenAL buffer with interleaved samples.
void FillBuffer(unsigned buffer, const SoundFormat& format, std::span<const float> samples);

} // namespace torvask
