/*
 * Drives all sources once a frame and routes them to a device, to a loopback mixer or nowhere.
 * EndFrame submits first, then mixes or decodes ahead, and advances the sources last, so a sound
 * started in this frame is submitted at its starting position. Advancing does not depend on an
 * output, which keeps positions moving in a silent game.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundFile.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <stdexcept>

namespace torvask {
namespace {

// 48000 / 60 * 2 = 1600 floats, a sixtieth of a second. A recorded frame adds this much whatever
// its real length.
constexpr std::size_t samplesPerFrame = AudioOutput::rate / 60 * AudioOutput::channels;

} // namespace

AudioSystem::AudioSystem(Output wanted)
{
    Audio::Reset();
    if (wanted == Output::Silent)
        return;
    output = AudioOutput::OpenDevice();
    if (!output)
        Log::Warning("There is no sound device: the game runs silent");
}

AudioSystem::~AudioSystem() = default;

void AudioSystem::StartRecording()
{
    if (output)
        throw std::runtime_error("cannot record: the sound is already being played or recorded");
    output = AudioOutput::OpenLoopback();
    if (!output)
        throw std::runtime_error("cannot record: OpenAL offers no loopback device");
    recording = true;
}

std::vector<float> AudioSystem::StopRecording()
{
    // Only an output opened for recording is closed here. When nothing was recording, a device
    // plays on and the result is empty.
    if (std::exchange(recording, false))
        output.reset();
    return std::exchange(recorded, {});
}

void AudioSystem::SaveRecording(const std::string& path)
{
    WriteWav(path, StopRecording(), AudioOutput::rate, AudioOutput::channels);
}

void AudioSystem::EndFrame()
{
    if (output)
        SubmitSources();
    if (recording)
        RecordFrame();
    else if (output)
        output->PrepareNextClip(); // one a frame, so that the launch does not wait for them all
    AudioSource::AdvanceAll(Time::RealDelta());
}

void AudioSystem::SubmitSources()
{
    AudioSource::SubmitAll(*output);
    output->EndFrame();
}

void AudioSystem::RecordFrame()
{
    recorded.resize(recorded.size() + samplesPerFrame);
    // Taken after the resize, which may have moved the samples.
    output->Render(std::span(recorded).last(samplesPerFrame));
}

} // namespace torvask
