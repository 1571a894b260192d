/*
 * Checks what a car sounds like, partly by recording the mixed output and measuring its loudness,
 * partly by looking at the clips, volumes and reverb of its sources. The fixture sets up an
 * engine, its audio system and a player's car, and the tests move time on by running the engine.
 * Power joins the two, since it records exactly while it runs.
 */
#include "race/audio/CarAudio.h"
#include "data/Catalogue.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "race/audio/ReverbZoneManager.h"

#include <gtest/gtest.h>

#include <numeric>

namespace torvask {
namespace {

class CarAudioTest : public testing::Test {
protected:
    // The mean of the squared samples: 0.5 and -0.5 give 0.25, and full silence gives exactly 0.
    // The time must be long enough to yield at least one sample, as the sum is divided by their
    // number.
    float Power(float seconds)
    {
        audio.StartRecording();
        engine.RunSeconds(seconds);
        const std::vector<float> heard = audio.StopRecording();
        return std::inner_product(heard.begin(), heard.end(), heard.begin(), 0.0f) / static_cast<float>(heard.size());
    }

    // The effects and the engine's note are paused separately, so silence needs both calls.
    void Pause(bool value)
    {
        player.carSFX->TogglePauseSFX(value);
        player.engineSound->TogglePauseEngineSound(value);
    }

    // The members are built in this order and depend on it: the audio system is added to the
    // engine, and the car's audio to the car.
    Engine engine;
    AudioSystem& audio = engine.Add<AudioSystem>();
    Object& car = Object::Create("Car");
    CarAudio player = AddCarAudio(car, "Raiden");
};

TEST_F(CarAudioTest, EveryCarHasAnEngineWithRoomForNitro)
{
    for (const auto& model : Catalogue::Get().cars) {
        const EngineSoundAccellerator& sound = *AddRivalAudio(Object::Create("Rival"), model.carId).engineSound;
        // The multiplier turns speed into rpm, and 1.3 leaves 30 percent above the top speed. Past
        // the maximum the note would stop rising, as a later test shows.
        EXPECT_LT(sound.rpmMultiplier * model.topSpeed * 1.3f, sound.engineSound.MaxRpm()) << model.carId;
    }
}

TEST_F(CarAudioTest, APauseSilencesTheCarAndResumesOnlyWhatItInterrupted)
{
    player.engineSound->SetRpm(20);
    player.carSFX->PlayCrashSFX();
    player.carSFX->PlaySkidSFX();
    // Long enough for the crash to play out while the skid goes on, so only the skid is there to
    // be interrupted.
    engine.RunSeconds(6);
    Pause(true);
    EXPECT_EQ(Power(0.5f), 0);
    Pause(false);
    EXPECT_TRUE(player.carSFX->skid->audioSource.IsPlaying());
    EXPECT_FALSE(player.carSFX->crash->audioSource.IsPlaying());
    player.carSFX->StopSkidSFX();
    EXPECT_GT(Power(0.5f), 0.001f);
}

TEST_F(CarAudioTest, TheNitrosReleaseWaitsForGameTime)
{
    const AudioSource& nitro = player.carSFX->nitro->audioSource;
    player.carSFX->PlayNitroSFX(3);
    const AudioClip* ignition = nitro.Clip();
    // At half speed 5.8 seconds of running are 2.9 of game time, just short of the nitro's 3;
    // another 0.4 make it 3.1. A release timed by the real clock would have come long before the
    // first check.
    Time::SetScale(0.5f);
    engine.RunSeconds(5.8f);
    EXPECT_EQ(nitro.Clip(), ignition);
    EXPECT_EQ(nitro.volume, 0);
    engine.RunSeconds(0.4f);
    EXPECT_NE(nitro.Clip(), ignition);
    EXPECT_EQ(nitro.volume, 1);
}

TEST_F(CarAudioTest, TheNoteFreezesPastTheMaximumAndTunnelsChangeTheReverb)
{
    EngineSoundAccellerator& sound = *player.engineSound;
    const auto enter = [this](const char* tag) {
        Object& trigger = Object::Create("Trigger");
        trigger.tag = tag;
        car.Get<ReverbZoneManager>()->TriggerEnter(trigger);
        // The frame lets the trigger's effect reach the sound before the reverb is read.
        engine.RunFrame();
        return player.engineSound->engineSound.reverb;
    };
    sound.SetRpm(20);
    EXPECT_EQ(enter("Tunnel"), ReverbPreset::SewerPipe);
    sound.SetRpm(200);
    EXPECT_EQ(enter("Traffic"), ReverbPreset::SewerPipe);
    EXPECT_EQ(enter("Exit"), ReverbPreset::City);
    // The rpm is still the one from SetRpm(20): the call with 200 went past the maximum and left
    // the note where it was.
    EXPECT_EQ(sound.engineSound.rpm, 20 * sound.rpmMultiplier);
}

TEST_F(CarAudioTest, ARivalFadesWithDistance)
{
    // Silences the player's car, so that the recordings hold the rival alone.
    Pause(true);
    Object& rival = Object::Create("Rival");
    AddRivalAudio(rival, "Tengu");
    const float beside = Power(1);
    rival.SetPosition({0, 0, 80});
    // Power goes with the square of the amplitude, so a hundredth of the power is a tenth of the
    // amplitude.
    EXPECT_LT(Power(1), beside / 100);
}

} // namespace
} // namespace torvask
