// The music: a random song of the lobby's or the race's list, one after another, or the player's own songs in turn.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "ui/audio/SoundSFX.h"

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace torvask {

struct User;

/// A built-in song.
struct ClipData {
    const AudioClip* clip = nullptr;
    std::string clipName;
    std::string artist;
};

/// A song of a playlist: a built-in one has a clip, one of the player's a path.
struct AudioData {
    std::string title;
    std::string artist;
    std::string path;
    const AudioClip* clip = nullptr;
};

class BGMManager : public Component {
public:
    /// The hub's; empty until it is assembled.
    static inline Handle<BGMManager> instance;

    /// `playerRecord` must outlive it.
    explicit BGMManager(const User& playerRecord) : record(playerRecord) {}

    AudioSource audioSource{AudioBus::BGM};
    BGMState state = BGMState::None;
    int BGMIndex = 0;
    int indexPlaylist = 0;
    std::vector<AudioData> customPlaylist;
    /// Shows the now-playing toast.
    std::function<void(const std::string& title, const std::string& artist)> announce;

    void Created() override;

    /// Does nothing when that list is already playing, or while the player's own music is on.
    void PlayBGM(BGMState wanted);
    /// A built-in song, at once.
    void PlaySong(const AudioData& data);
    /// An entry of `customPlaylist`; the following ones come after it.
    void PlaySong(int index);
    /// Call when `customPlaylist` has been filled anew.
    void OnPathUpdated();
    void SequenceNextSong();
    void ShowSongInfo(const AudioData& data) const;
    /// The lobby's songs, then the race's.
    static std::vector<AudioData> DefaultPlaylist();

private:
    Routine PlayList();
    Routine WaitForNextSong();
    Routine SongEnd() const;
    void Begin(const AudioClip& clip);

    const User& record;
    std::span<const ClipData> lib;
};

} // namespace torvask
