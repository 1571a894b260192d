/*
 * Plays sounds through OpenAL, on the default device or into a buffer that the caller supplies.
 * Submit hands a sound to the voice that already follows its id, or starts it on a free one with
 * its decoded buffer and the effect slot of its reverb. Short clips are decoded once and kept,
 * either ahead of time by PrepareNextClip or at their first start. Both ways of opening go through
 * Open, which makes the context current before the output's OpenAL objects are created.
 */
#include "engine/audio/AudioOutput.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/Voice.h"
#include "engine/core/Log.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx-presets.h>
#include <AL/efx.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>

namespace torvask {
namespace {

using Device = std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)>;

struct CloseContext {
    void operator()(ALCcontext* context) const
    {
        // A context must not be current when it is destroyed, so it is released first.
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
    }
};
using Context = std::unique_ptr<ALCcontext, CloseContext>;

// An effect slot that holds one of OpenAL's environment presets.
class Reverb {
public:
    Reverb(const EFXEAXREVERBPROPERTIES& preset, float level)
    {
        const std::pair<ALenum, float> properties[] = {
            {AL_EAXREVERB_DENSITY, preset.flDensity},
            {AL_EAXREVERB_DIFFUSION, preset.flDiffusion},
            {AL_EAXREVERB_GAIN, preset.flGain},
            {AL_EAXREVERB_GAINHF, preset.flGainHF},
            {AL_EAXREVERB_DECAY_TIME, preset.flDecayTime},
            {AL_EAXREVERB_DECAY_HFRATIO, preset.flDecayHFRatio},
            {AL_EAXREVERB_REFLECTIONS_GAIN, preset.flReflectionsGain},
            {AL_EAXREVERB_REFLECTIONS_DELAY, preset.flReflectionsDelay},
            {AL_EAXREVERB_LATE_REVERB_GAIN, preset.flLateReverbGain},
            {AL_EAXREVERB_LATE_REVERB_DELAY, preset.flLateReverbDelay},
        };
        ALuint effect = 0;
        alGenEffects(1, &effect);
        // The type comes first: the properties belong to it, and are rejected on an effect without
        // one.
        alEffecti(effect, AL_EFFECT_TYPE, AL_EFFECT_EAXREVERB);
        for (const auto& [name, value] : properties)
            alEffectf(effect, name, value);
        alGenAuxiliaryEffectSlots(1, &slot);
        alAuxiliaryEffectSloti(slot, AL_EFFECTSLOT_EFFECT, static_cast<ALint>(effect));
        alAuxiliaryEffectSlotf(slot, AL_EFFECTSLOT_GAIN, level);
        // The slot has taken its own copy of the properties, so the effect can go.
        alDeleteEffects(1, &effect);
    }
    ~Reverb() { alDeleteAuxiliaryEffectSlots(1, &slot); }
    Reverb(const Reverb&) = delete;
    Reverb& operator=(const Reverb&) = delete;

    ALuint slot = 0;
};

// The decoded samples of the clips that are not streamed.
class ClipBuffers {
public:
    ~ClipBuffers()
    {
        for (const auto& [clip, buffer] : buffers)
            alDeleteBuffers(1, &buffer);
    }

    ALuint Get(const AudioClip& clip)
    {
        if (clip.IsStreamed())
            return 0;
        // A new entry starts at 0, which means not decoded yet. When decoding fails, the buffer
        // keeps its number and stays empty, so the error is logged once and not at each play.
        ALuint& buffer = buffers[&clip];
        if (buffer == 0) {
            alGenBuffers(1, &buffer);
            Decode(clip, buffer);
        }
        return buffer;
    }

    void PrepareNext()
    {
        // One clip a call. The index also reaches clips opened later, since they are added at the
        // end.
        if (prepared < AudioClip::Opened().size())
            Get(AudioClip::Opened()[prepared++]);
    }

private:
    static void Decode(const AudioClip& clip, ALuint buffer)
    {
        try {
            std::vector<float> samples(static_cast<std::size_t>(clip.format.frames * clip.format.channels));
            // A clip stays in memory for the whole game, so it is kept at 16 bits: half the size of its floats.
            const std::span<const float> read = SoundFile(clip.path).Read(samples);
            std::vector<std::int16_t> compact(read.size());
            std::ranges::transform(read, compact.begin(), [](float sample) {
                // The clamp comes before the cast, as a louder sample would not fit 16 bits: 1.5
                // becomes 32767 and -1 becomes -32767.
                return static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
            });
            alBufferData(buffer, clip.format.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, compact.data(),
                         static_cast<ALsizei>(compact.size() * sizeof(std::int16_t)), clip.format.rate);
        } catch (const std::runtime_error& error) {
            Log::Error("{}", error.what());
        }
    }

    std::map<const AudioClip*, ALuint> buffers;
    std::size_t prepared = 0;
};

class OpenALOutput final : public AudioOutput {
public:
    OpenALOutput(Device opened, Context current) : device(std::move(opened)), context(std::move(current)) {}

    void Submit(const Sound& sound) override
    {
        // The id is looked for first, so that a sound submitted again updates its voice instead of
        // starting twice. With all 96 voices busy, a new sound is left out of this call.
        const auto voice = std::ranges::find_if(voices, [&](const Voice& v) { return v.Follows(sound.id); });
        if (voice != voices.end())
            voice->Follow(sound, Slot(sound.reverb));
        else if (const auto spare = std::ranges::find_if(voices, &Voice::IsFree); spare != voices.end())
            spare->Start(sound, buffers.Get(*sound.clip), Slot(sound.reverb));
    }

    void EndFrame() override
    {
        for (Voice& voice : voices)
            voice.EndFrame();
    }

    void PrepareNextClip() override { buffers.PrepareNext(); }

    void Render(std::span<float> samples) override
    {
        // OpenAL counts frames here, not samples: 960 stereo floats are 480 frames.
        alcRenderSamplesSOFT(device.get(), samples.data(), static_cast<ALCsizei>(samples.size()) / channels);
    }

private:
    ALuint Slot(ReverbPreset preset) const
    {
        switch (preset) {
        case ReverbPreset::City: return city.slot;
        case ReverbPreset::SewerPipe: return sewerPipe.slot;
        case ReverbPreset::Off: break;
        }
        return AL_EFFECTSLOT_NULL;
    }

    // In the order in which they need each other.
    Device device;
    // Destruction runs the other way: voices, buffers and reverbs go while the context still
    // exists, and the device is closed last.
    Context context;
    Reverb city{EFX_REVERB_PRESET_CITY, 1};
    Reverb sewerPipe{EFX_REVERB_PRESET_SEWERPIPE, 0.6f};
    ClipBuffers buffers;
    std::array<Voice, 96> voices;
};

std::unique_ptr<AudioOutput> Open(ALCdevice* opened, std::vector<ALCint> attributes)
{
    if (!opened)
        return nullptr;
    // Owned from here on, so a failure below closes the device.
    Device device(opened, &alcCloseDevice);
    // The limiter keeps a pile-up of loud sounds from clipping.
    attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
    Context context(alcCreateContext(device.get(), attributes.data()));
    if (!context || !alcMakeContextCurrent(context.get()))
        return nullptr;
    // The reverbs create their effect slots as the output is built, which needs the context to be
    // current by now.
    return std::make_unique<OpenALOutput>(std::move(device), std::move(context));
}

} // namespace

std::unique_ptr<AudioOutput> AudioOutput::OpenDevice()
{
    return Open(alcOpenDevice(nullptr), {});
}

std::unique_ptr<AudioOutput> AudioOutput::OpenLoopback()
{
    // This format has to agree with what Render is given: interleaved stereo floats. The closing 0
    // of the list is added by Open, so it is left out here.
    return Open(alcLoopbackOpenDeviceSOFT(nullptr),
                {ALC_FREQUENCY, rate, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
}

} // namespace torvask
