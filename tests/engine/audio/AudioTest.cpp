/*
 * Plays generated sine tones through the engine's audio system, records the mix and checks the
 * numbers a listener would notice: loudness, pitch, jumps and silence. Tone writes a WAV and opens
 * it as a clip, a source or synth plays it while engine frames run, and Listen or Stop returns the
 * left channel as a Heard to measure. Sound moves on only as frames run, so a recording has to be
 * started before the frames it should hold.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/EngineSynth.h"
#include "engine/content/Content.h"
#include "engine/core/Time.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace torvask {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr int rate = 48000;

// The left channel of a recording.
struct Heard {
    std::vector<float> samples;

    // The projection picks the sample furthest from zero but returns it signed, hence the outer
    // abs. The recording must not be empty.
    float Peak() const
    {
        return std::abs(std::ranges::max(samples, {}, [](float s) { return std::abs(s); }));
    }
    float LargestStep() const
    {
        float largest = 0;
        for (std::size_t i = 1; i < samples.size(); ++i)
            largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
        return largest;
    }
    // Counts steps from below zero to zero or above, one per cycle, so silence counts nothing: 100
    // rises in 24000 samples give 200 Hz.
    float Frequency() const
    {
        int rises = 0;
        for (std::size_t i = 1; i < samples.size(); ++i)
            rises += samples[i - 1] < 0 && samples[i] >= 0;
        return static_cast<float>(rises) * rate / static_cast<float>(samples.size());
    }
    // The start must lie within the recording, since nothing clamps it.
    Heard From(float seconds) const { return {{samples.begin() + static_cast<int>(seconds * rate), samples.end()}}; }
};

class AudioTest : public testing::Test {
protected:
    AudioTest() { std::filesystem::create_directories(folder); }
    ~AudioTest() override { std::filesystem::remove_all(folder); }

    const AudioClip& Tone(float hertz, float seconds)
    {
        std::vector<float> samples(static_cast<std::size_t>(seconds * rate));
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = static_cast<float>(0.5 * std::sin(2 * M_PI * hertz * static_cast<double>(i) / rate));
        // Pitch and length are both in the name, so different tones of one test don't overwrite
        // each other.
        const std::string path = folder / (std::to_string(hertz) + '_' + std::to_string(seconds) + ".wav");
        WriteWav(path, samples, rate, 1);
        return AudioClip::Open(path);
    }

    Heard Stop()
    {
        const std::vector<float> stereo = audio.StopRecording();
        Heard heard;
        for (std::size_t i = 0; i < stereo.size(); i += 2)
            heard.samples.push_back(stereo[i]);
        return heard;
    }

    Heard Listen(float seconds)
    {
        audio.StartRecording();
        engine.RunSeconds(seconds);
        return Stop();
    }

    // The process id keeps test processes that run side by side out of each other's folder.
    const std::filesystem::path folder = testing::TempDir() + "torvask-audio-" + std::to_string(getpid());
    Engine engine;
    // Has to stay below engine, which must be constructed before the system can be added to it.
    AudioSystem& audio = engine.Add<AudioSystem>();
    AudioSource source;
};

// At pitch 2 the 1.01 s clip lasts 0.505 s, or 30.3 frames at 60 a second, so it ends in the 31st.
// A time scale of 0 must not hold it, and recording must not change the count.
TEST_F(AudioTest, ClipsKeepRealTimeWhetherOrNotTheyAreHeard)
{
    Time::SetScale(0);
    source.pitch = 2;
    const auto framesToEnd = [this] {
        source.Play(Tone(200, 1.01f));
        int frames = 0;
        for (; source.IsPlaying(); ++frames)
            engine.RunFrame();
        return frames;
    };
    EXPECT_EQ(framesToEnd(), 31);
    audio.StartRecording();
    EXPECT_EQ(framesToEnd(), 31);
    EXPECT_NEAR(Stop().Frequency(), 400, 15);
}

TEST_F(AudioTest, ABusScalesOnlyItsOwnSources)
{
    source.loop = true;
    source.Play(Tone(200, 0.1f));
    const float full = Listen(0.3f).Peak();
    EXPECT_GT(full, 0.2f);
    Audio::SetLevel(AudioBus::Car, -40);
    Audio::SetLevel(AudioBus::SFX, -20);
    // -20 dB is a factor of 10^(-20/20) = 0.1. Had the Car level counted too, the peak would be a
    // hundred times lower still.
    EXPECT_NEAR(Listen(0.3f).Peak(), full / 10, 0.001f);
    // log10(0) is minus infinity, which must come out as exact silence.
    Audio::SetLevel(AudioBus::SFX, std::log10(0.0f));
    EXPECT_EQ(Listen(0.3f).Peak(), 0);
}

TEST_F(AudioTest, TheListenersPauseHoldsSourcesExceptThoseThatIgnoreIt)
{
    source.Play(Tone(200, 1), 0.25f);
    Audio::SetListenerPaused(true);
    // Two seconds is longer than the clip, so a source that ran on unheard would have ended and
    // failed the next checks.
    EXPECT_EQ(Listen(2).Peak(), 0);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.Position(), 0.25f);
    source.ignoreListenerPause = true;
    EXPECT_GT(Listen(0.2f).Peak(), 0.2f);
}

TEST_F(AudioTest, PausingResumingAndStoppingDoNotClick)
{
    audio.StartRecording();
    // A frame holds 75 / 60 = 1.25 cycles, so 13 frames end at 16.25, where a plain cut would jump
    // by the whole peak.
    source.Play(Tone(75, 2)); // at a crest at the end of every odd frame
    for (const bool paused : {true, false}) {
        engine.RunFrames(13);
        source.SetPaused(paused);
    }
    engine.RunFrames(14);
    source.Stop();
    engine.RunFrames(20);
    const Heard heard = Stop();
    // The tone's own largest step is about 2 pi * 75 / 48000, a hundredth of its peak, well under
    // this limit.
    EXPECT_LT(heard.LargestStep(), heard.Peak() / 20);
    EXPECT_EQ(heard.From(0.8f).Peak(), 0);
}

// Thirty tones of amplitude 0.5, simply added, would reach 15. The mix must stay loud yet not pass
// 1.
TEST_F(AudioTest, OneShotsOverlapAndAPileOfThemDoesNotClip)
{
    const AudioClip& tone = Tone(200, 0.5f);
    for (int i = 0; i < 30; ++i)
        source.PlayOneShot(tone);
    const float peak = Listen(0.4f).Peak();
    EXPECT_GT(peak, 0.8f);
    EXPECT_LE(peak, 1);
}

TEST_F(AudioTest, ASongStreamsWithoutGapsFromWhereItIsToItsEnd)
{
    const AudioClip& song = Tone(200, 25);
    ASSERT_TRUE(song.IsStreamed());
    source.Play(song);
    engine.RunSeconds(20);
    audio.StartRecording();
    // Stops at 24.9 s of 25, so the recording below crosses the song's end and must be silent from
    // 25.1 s.
    engine.RunSeconds(4.9f);
    const Heard heard = Stop().From(0.1f);
    EXPECT_NEAR(heard.Frequency(), 200, 0.5f);
    EXPECT_LT(heard.LargestStep(), heard.Peak() / 20);
    EXPECT_EQ(Listen(0.5f).From(0.2f).Peak(), 0);
}

TEST_F(AudioTest, TheSewerPipeRingsLongerThanTheCity)
{
    const auto tail = [this](ReverbPreset reverb) {
        source.reverb = reverb;
        source.Play(Tone(300, 0.3f));
        // Listens from 0.4 s after the tone's end, when only reverb can still sound.
        return Listen(1).From(0.7f).Peak();
    };
    EXPECT_EQ(tail(ReverbPreset::Off), 0);
    const float city = tail(ReverbPreset::City);
    // Without this a silent city would let the next check pass on a faint pipe.
    EXPECT_GT(city, 0);
    EXPECT_GT(tail(ReverbPreset::SewerPipe), 3 * city);
}

TEST_F(AudioTest, TheEnginesNoteFollowsItsSpeedThroughEveryLoop)
{
    EngineVoice voice;
    // Each loop has 20 rpm to the hertz, so the right note is rpm / 20 whichever loops sound. 1500
    // and 8000 lie outside the recorded speeds and need a loop shifted to 75 and 400 Hz.
    voice.onLoad = {{{&Tone(100, 1), 2000}, {&Tone(200, 1), 4000}, {&Tone(300, 1), 6000}}};
    voice.maxRpm = 9000;
    EngineSynth synth(voice);
    synth.gasPedalPressed = true;
    for (const float rpm : {1500.0f, 4000.0f, 8000.0f}) {
        synth.rpm = rpm;
        audio.StartRecording();
        for (int frame = 0; frame < 120; ++frame) {
            synth.Update(Time::RealDelta());
            engine.RunFrame();
        }
        // The first of the two seconds is left out, as the note may still be moving from the
        // previous speed.
        EXPECT_NEAR(Stop().From(1).Frequency(), rpm / 20, rpm / 20 * 0.03f);
    }
}

TEST_F(AudioTest, ARecordingIsSavedOrItsFailureReported)
{
    audio.StartRecording();
    engine.RunFrames(30);
    audio.SaveRecording(folder / "out.wav");
    EXPECT_EQ(SoundFile(folder / "out.wav").Format().frames, rate / 2);
    audio.StartRecording();
    EXPECT_THAT([this] { audio.SaveRecording(folder / "no/out.wav"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("no/out.wav")));
}

TEST_F(AudioTest, ABadSoundFileIsRefusedByName)
{
    const std::string whole = Content::ReadBytes("sounds/car/skid.ogg");
    // The temporary stream closes at the end of the statement, so the file is complete on disk
    // before it is opened.
    std::ofstream(folder / "cut.ogg") << whole.substr(0, whole.size() / 2);
    EXPECT_THAT([this] { AudioClip::Open(folder / "cut.ogg"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("cut.ogg")));

    for (const std::string path : {"sounds/missing.ogg", "data/audio/music.json"})
        EXPECT_THAT([&] { ContentFile::FromText("test", '"' + path + '"').Root().As<const AudioClip*>(); },
                    ThrowsMessage<ContentError>(HasSubstr(path)));
}

} // namespace
} // namespace torvask
