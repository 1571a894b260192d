/*
 * Plays music from one of two sources, a random built-in list or the player's playlist in order.
 * Each source has a routine that waits for the song to end and starts another, and each routine
 * has its own tag. Both share one `audioSource`, so starting either kills the other first. Every
 * song passes through `Begin`, which plays it and raises the volume.
 */
#include "ui/audio/BGMManager.h"

#include "data/User.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"

namespace torvask {
namespace {

constexpr std::string_view builtInTag = "BGM";
constexpr std::string_view customTag = "NextSong";
constexpr float fadeInSeconds = 5;

struct Music {
    float maxVolume = 1;
    std::vector<ClipData> lobby;
    std::vector<ClipData> race;
};

std::vector<ClipData> ReadSongs(const ContentNode& list)
{
    std::vector<ClipData> songs;
    for (const ContentNode& song : list.Items())
        songs.push_back(
            {song.Get<const AudioClip*>("clip"), song.Get<std::string>("clipName"), song.Get<std::string>("artist")});
    // `PlayList` picks an entry without checking for an empty list, so a list without songs is
    // refused here.
    if (songs.empty())
        list.Fail("needs at least one song");
    return songs;
}

void Read(const ContentNode& node, Music& music)
{
    music = {node.Get<float>("maxVolume"), ReadSongs(node["lobby"]), ReadSongs(node["race"])};
}

const Tuning<Music> music("data/audio/music.json");

AudioData ToAudioData(const ClipData& song)
{
    // A built-in song has no path. It is played through its clip.
    return {song.clipName, song.artist, "", song.clip};
}

} // namespace

void BGMManager::Created()
{
    instance = this;
    // The first song rises from silence. `Begin` does not reset the volume, so later songs go on
    // from the level reached.
    audioSource.volume = 0;
}

void BGMManager::PlayBGM(BGMState wanted)
{
    // The built-in list may have given way to the player's songs since it was last asked for.
    if (record.UseCustomMusic || (wanted == state && !Routines::IsRunning(customTag)))
        return;
    Routines::Kill(builtInTag);
    Routines::Kill(customTag);
    state = wanted;
    // `lib` is a view of the loaded list, not a copy. Any state other than lobby takes the race
    // list.
    lib = state == BGMState::lobby ? music->lobby : music->race;
    Routines::Start(PlayList(), {.owner = this, .tag = builtInTag});
}

Routine BGMManager::PlayList()
{
    for (;;) {
        BGMIndex = Random::Range(0, static_cast<int>(lib.size()));
        PlaySong(ToAudioData(lib[static_cast<std::size_t>(BGMIndex)]));
        co_await SongEnd();
    }
}

// Waits at least a frame, so that a song which does not play cannot make its caller spin.
Routine BGMManager::SongEnd() const
{
    do
        co_await NextFrame();
    while (audioSource.IsPlaying());
}

void BGMManager::Begin(const AudioClip& clip)
{
    audioSource.Play(clip);
    Tweens::Field(*this, audioSource.volume, music->maxVolume, fadeInSeconds);
}

void BGMManager::PlaySong(const AudioData& data)
{
    // Needs a song with a clip. One that has only a path must go through the overload that takes
    // an index.
    Begin(*data.clip);
    ShowSongInfo(data);
}

void BGMManager::PlaySong(int index)
{
    indexPlaylist = index;
    // An index outside the list starts nothing and leaves the current routines alone. With an
    // empty list this holds for every index.
    if (index < 0 || index >= std::ssize(customPlaylist))
        return;
    // A song that cannot be played gives way to the next one, once round the list at most.
    for (std::size_t tried = 0; tried < customPlaylist.size(); ++tried) {
        // With three songs and a start at 2, failures lead to 0 and then 1, and after the third
        // the loop gives up. Only a song that opened gets a routine to wait for its end.
        const AudioData& song = customPlaylist[static_cast<std::size_t>(indexPlaylist)];
        try {
            Begin(AudioClip::Open(song.path));
        } catch (const std::runtime_error& error) {
            Log::Warning("Error loading song: {}", error.what());
            indexPlaylist = indexPlaylist + 1 < std::ssize(customPlaylist) ? indexPlaylist + 1 : 0;
            continue;
        }
        SequenceNextSong();
        ShowSongInfo(song);
        return;
    }
}

void BGMManager::OnPathUpdated()
{
    if (record.UseCustomMusic)
        PlaySong(Random::Range(0, static_cast<int>(customPlaylist.size())));
}

void BGMManager::SequenceNextSong()
{
    Routines::Kill(customTag);
    Routines::Kill(builtInTag);
    Routines::Start(WaitForNextSong(), {.owner = this, .tag = customTag});
}

Routine BGMManager::WaitForNextSong()
{
    Log::Info("<color=yellow>Play next song</color>");
    co_await SongEnd();
    Log::Info("<color=yellow>Play next song</color>");
    // `indexPlaylist` is the song that really played, after any skipping, so the count goes on
    // from there. After the last entry it returns to 0.
    PlaySong(indexPlaylist + 1 < std::ssize(customPlaylist) ? indexPlaylist + 1 : 0);
}

void BGMManager::ShowSongInfo(const AudioData& data) const
{
    // Without a listener the song plays with no notice.
    if (!announce)
        return;
    const bool borrowsTitle = data.title.empty() && BGMIndex < std::ssize(lib);
    announce(borrowsTitle ? lib[static_cast<std::size_t>(BGMIndex)].clipName : data.title,
             data.artist.empty() ? "unknown" : data.artist);
}

std::vector<AudioData> BGMManager::DefaultPlaylist()
{
    std::vector<AudioData> playlist;
    for (const auto* list : {&music->lobby, &music->race})
        for (const ClipData& song : *list)
            playlist.push_back(ToAudioData(song));
    return playlist;
}

} // namespace torvask
