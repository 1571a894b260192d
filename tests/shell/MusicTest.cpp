/*
 * Drives the background music through simulated time and checks which songs are announced, where
 * the playing clip stands and what the mixer is set to. Requests go in through SoundSFX::PlayBGM,
 * while the results are read from the manager's audio source and from the titles its announce
 * callback collects. The user record is shared by the test and the manager, so a test changes
 * settings there and then asks for music again.
 */
#include "data/User.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/content/Content.h"
#include "engine/scene/Object.h"
#include "shell/audio/VolumeLevels.h"
#include "ui/audio/BGMManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace torvask {
namespace {

using testing::AnyOf;
using testing::Each;
using testing::ElementsAre;

// The order of the members matters: music is created while the members are initialised, so the
// record it is given and the engine have to stand above it.
class MusicTest : public testing::Test {
protected:
    MusicTest()
    {
        engine.Add<AudioSystem>();
        music.announce = [this](const std::string& title, const std::string&) { announced.push_back(title); };
    }

    User record;
    std::vector<std::string> announced;
    Engine engine;
    BGMManager& music = Object::Create("Hub").Add<BGMManager>(record);
    const std::vector<AudioData> songs = BGMManager::DefaultPlaylist();
};

TEST_F(MusicTest, AListPlaysOnUntilTheOtherIsAskedFor)
{
    SoundSFX::PlayBGM(BGMState::lobby);
    engine.RunSeconds(10);
    // Asking for the list that already plays must not restart the song, so the position is still
    // 10 seconds.
    SoundSFX::PlayBGM(BGMState::lobby);
    EXPECT_NEAR(music.audioSource.Position(), 10, 0.05f);
    EXPECT_EQ(music.audioSource.volume, 1);

    // Ten seconds in, a further full clip length runs past the end, so exactly one more song has
    // been announced.
    engine.RunSeconds(static_cast<float>(music.audioSource.Clip()->Length()));
    EXPECT_EQ(announced.size(), 2u);
    EXPECT_THAT(announced, Each(AnyOf(songs[0].title, songs[1].title)));

    SoundSFX::PlayBGM(BGMState::Race);
    EXPECT_THAT(announced.back(), AnyOf(songs[2].title, songs[3].title, songs[4].title));
    EXPECT_EQ(music.audioSource.Position(), 0);
}

TEST_F(MusicTest, APausedGameKeepsItsSongAndAStoppedSongIsFollowedOnce)
{
    SoundSFX::PlayBGM(BGMState::Race);
    Audio::SetListenerPaused(true);
    // A paused song does not move on, and must not be taken for one that has ended, or the manager
    // would start another.
    engine.RunSeconds(200);
    EXPECT_EQ(announced.size(), 1u);
    music.audioSource.Stop();
    engine.RunFrames(5);
    EXPECT_EQ(announced.size(), 2u);
}

TEST_F(MusicTest, ThePlayersSongsTakeOverInTurnAndHandBack)
{
    SoundSFX::PlayBGM(BGMState::lobby);
    announced.clear();
    record.UseCustomMusic = true;
    const std::string halfSecond = Content::FullPath("sounds/car/scrape.ogg");
    music.customPlaylist = {{"A", "", halfSecond}, {"B", "", halfSecond}};
    // The index counts from 0, so B comes first, then A, then the list wraps round to B. The
    // request for Race that follows neither restarts B nor brings in the default list.
    music.PlaySong(1);
    SoundSFX::PlayBGM(BGMState::Race);
    engine.RunSeconds(1.5f);
    EXPECT_THAT(announced, ElementsAre("B", "A", "B"));

    record.UseCustomMusic = false;
    SoundSFX::PlayBGM(BGMState::lobby);
    EXPECT_THAT(music.audioSource.Clip(), AnyOf(songs[0].clip, songs[1].clip));
}

TEST_F(MusicTest, SlidersAndSavedVolumesSetTheMixer)
{
    EXPECT_EQ(SliderDecibels(AudioBus::BGM, 0.01f), -60);
    // 40 * log10(0.02) = -67.96. The position 0.01 has a value of its own, -60, where the same
    // formula would give -80.
    EXPECT_NEAR(SliderDecibels(AudioBus::BGM, 0.02f), -67.96f, 0.01f);
    EXPECT_EQ(SliderDecibels(AudioBus::Car, 1), 0);

    record.CarSoundVolume = 0;
    ApplySavedVolumes(record);
    EXPECT_NEAR(Audio::Level(AudioBus::BGM), -12.04f, 0.01f);
    EXPECT_NEAR(Audio::Level(AudioBus::SFX), -7.53f, 0.01f);
    // Volume 0 has no finite decibel value, so silence is checked on the gain.
    EXPECT_EQ(Audio::Gain(AudioBus::Car), 0);
}

} // namespace
} // namespace torvask
