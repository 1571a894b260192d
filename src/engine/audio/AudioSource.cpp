/*
 * Keeps a list of living sources and moves their playback positions by game time. SubmitAll hands
 * the output each clip that is playing, with its position, and AdvanceAll moves those positions
 * on, so the output is told where a sound is and never asked. Both walk the list in order of
 * construction and pass over held sources, whose positions therefore stand still.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace torvask {
namespace {

// Not owned: a source enters itself when constructed and leaves when destroyed, so no pointer here
// outlives its source.
std::vector<AudioSource*> sources;
std::uint64_t lastPlaybackId = 0;

} // namespace

AudioSource::AudioSource(AudioBus outputBus) : bus(outputBus)
{
    sources.push_back(this);
}

AudioSource::~AudioSource()
{
    std::erase(sources, this);
}

void AudioSource::Play(const AudioClip& clip, float fromSeconds)
{
    const double position = std::clamp<double>(fromSeconds, 0, clip.Length());
    // A new id even for the same clip, so that a restart reaches the output as another sound.
    main = {.clip = &clip, .id = ++lastPlaybackId, .position = position, .playing = true};
    paused = false;
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale, float pitchScale)
{
    // An idle slot counts as id 0, below every id given out, so it wins over one that plays. With
    // ids 5 to 16 all playing, 5 is replaced.
    Playback& slot = *std::ranges::min_element(oneShots, {}, [](const Playback& p) { return p.playing ? p.id : 0; });
    slot = {.clip = &clip, .id = ++lastPlaybackId, .volume = volumeScale, .pitch = pitchScale, .playing = true};
}

void AudioSource::Stop()
{
    main.playing = false;
    main.position = 0;
}

bool AudioSource::IsHeld() const
{
    return paused || (Audio::IsListenerPaused() && !ignoreListenerPause);
}

void AudioSource::Submit(AudioOutput& output, const Playback& playback, bool looping) const
{
    if (!playback.playing)
        return;
    output.Submit({.id = playback.id,
                   .clip = playback.clip,
                   .position = playback.position,
                   .gain = playback.volume * volume * attenuation * Audio::Gain(bus),
                   .pitch = playback.pitch * pitch,
                   .pan = pan,
                   .loop = looping,
                   .reverb = reverb});
}

void AudioSource::Advance(Playback& playback, bool looping, double seconds) const
{
    if (!playback.playing)
        return;
    // At pitch 2, half a second of game time covers one second of the clip.
    playback.position += seconds * playback.pitch * pitch;
    const double length = playback.clip->Length();
    if (playback.position >= length) {
        // The overshoot is kept so that a loop stays in time: 2.1 s into a 2 s clip becomes 0.1 s.
        // Without looping, the clip rewinds and ends.
        playback.position = looping ? std::fmod(playback.position, length) : 0;
        playback.playing = looping;
    }
}

void AudioSource::SubmitAll(AudioOutput& output)
{
    for (const AudioSource* source : sources) {
        if (source->IsHeld())
            continue;
        source->Submit(output, source->main, source->loop);
        for (const Playback& oneShot : source->oneShots)
            source->Submit(output, oneShot, false);
    }
}

void AudioSource::AdvanceAll(double seconds)
{
    for (AudioSource* source : sources) {
        if (source->IsHeld())
            continue;
        source->Advance(source->main, source->loop, seconds);
        for (Playback& oneShot : source->oneShots)
            source->Advance(oneShot, false, seconds);
    }
}

} // namespace torvask
