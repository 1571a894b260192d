#include "engine/audio/Voice.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

#include <AL/al.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace torvask {
namespace {

// With 40 buffers a song is decoded 1.7 s ahead, which outlasts any scene load.
constexpr std::size_t chunkFrames = 2048;
constexpr int chunksPerFrame = 3;
// OpenAL ramps a change of gain but cuts a stop, so a voice is muted and stopped only this many frames later.
constexpr int fadeFrames = 8;
// A sound dropped this close to its end has simply ended, and the device may be a little behind the game.
constexpr double endMargin = 0.05; // seconds
constexpr float maxGain = 4;

} // namespace

void FillBuffer(unsigned buffer, const SoundFormat& format, std::span<const float> samples)
{
    alBufferData(buffer, format.channels == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), format.rate);
}

Voice::Voice()
{
    alGenSources(1, &source);
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    alSourcef(source, AL_ROLLOFF_FACTOR, 0);
    alSourcef(source, AL_MAX_GAIN, maxGain);
}

Voice::~Voice()
{
    Release();
    alDeleteSources(1, &source);
}

void Voice::Start(const Sound& started, unsigned buffer, unsigned reverbSlot)
{
    sound = started;
    followed = true;
    if (buffer != 0) {
        alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
        alSourcef(source, AL_SEC_OFFSET, static_cast<float>(sound.position));
    } else {
        OpenStream();
    }
    // Only a one-off clip is silent at its start: anything else would click, so it comes in with the next frame.
    Apply(sound.position > 0 || sound.loop ? 0 : sound.gain, reverbSlot);
    alSourcePlay(source);
}

void Voice::Follow(const Sound& now, unsigned reverbSlot)
{
    sound = now;
    followed = true;
    Apply(sound.gain, reverbSlot);
    if (stream)
        FeedStream();
}

void Voice::EndFrame()
{
    if (IsFree() || std::exchange(followed, false))
        return;
    ++framesAbandoned;
    const bool ringsOut = !sound.loop && sound.clip->Length() - sound.position < endMargin * sound.pitch;
    if (!ringsOut)
        alSourcef(source, AL_GAIN, 0);
    if (ringsOut ? !IsSounding() : framesAbandoned > fadeFrames)
        Release();
}

void Voice::Apply(float gain, unsigned reverbSlot)
{
    const float pan = std::clamp(sound.pan, -1.0f, 1.0f);
    alSourcef(source, AL_GAIN, std::max(gain, 0.0f));
    alSourcef(source, AL_PITCH, std::max(sound.pitch, 0.01f));
    // Stereo speakers stand 30 degrees to each side.
    alSource3f(source, AL_POSITION, pan / 2, 0, -std::sqrt(1 - pan * pan / 4));
    alSourcei(source, AL_LOOPING, sound.loop && !sound.clip->IsStreamed());
    alSource3i(source, AL_AUXILIARY_SEND_FILTER, static_cast<ALint>(reverbSlot), 0, AL_FILTER_NULL);
}

void Voice::OpenStream()
{
    try {
        stream.emplace(sound.clip->path);
    } catch (const std::runtime_error& error) {
        Log::Error("{}", error.what()); // it was there when it was opened: the game goes on without it
        return;
    }
    const SoundFormat& format = stream->Format();
    if (sound.position > 0)
        stream->Seek(static_cast<std::int64_t>(sound.position * format.rate));
    chunk.resize(chunkFrames * static_cast<std::size_t>(format.channels));
    alGenBuffers(static_cast<ALsizei>(streamBuffers.size()), streamBuffers.data());
    // Half of the queue at once: a song tends to start just as a scene loads.
    streamBuffersUsed = 0;
    while (streamBuffersUsed < streamBuffers.size() / 2 && Queue(streamBuffers[streamBuffersUsed]))
        ++streamBuffersUsed;
}

void Voice::FeedStream()
{
    ALint played = 0;
    alGetSourcei(source, AL_BUFFERS_PROCESSED, &played);
    bool queued = false;
    for (; played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source, 1, &buffer);
        queued |= Queue(buffer);
    }
    for (int i = 0; i < chunksPerFrame && streamBuffersUsed < streamBuffers.size(); ++i)
        queued |= Queue(streamBuffers[streamBuffersUsed++]);
    if (queued && !IsSounding()) // the queue ran dry during a stall
        alSourcePlay(source);
}

bool Voice::Queue(unsigned buffer)
{
    std::span<float> samples = stream->Read(chunk);
    if (samples.empty() && sound.loop) {
        stream->Seek(0);
        samples = stream->Read(chunk);
    }
    if (samples.empty())
        return false;
    FillBuffer(buffer, stream->Format(), samples);
    alSourceQueueBuffers(source, 1, &buffer);
    return true;
}

bool Voice::IsSounding() const
{
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

void Voice::Release()
{
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, 0);
    if (stream)
        alDeleteBuffers(static_cast<ALsizei>(streamBuffers.size()), streamBuffers.data());
    stream.reset();
    sound = {};
    framesAbandoned = 0;
}

} // namespace torvask
