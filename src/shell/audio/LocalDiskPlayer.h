// The player's own music: a folder picked on the device is copied into the game's cache, its songs are read into a
// playlist, and they take over from the built-in songs while the record's `UseCustomMusic` is on. Picking a folder is
// free with the VIP pass, and otherwise costs one rewarded advert.
#pragma once

#include "engine/scene/Component.h"
#include "ui/audio/BGMManager.h"

#include <filesystem>
#include <functional>
#include <vector>

namespace torvask {

class FolderPicker;
struct User;

class LocalDiskPlayer : public Component {
public:
    LocalDiskPlayer(User& playerRecord, std::filesystem::path songCache)
        : record(playerRecord), cache(std::move(songCache))
    {
    }

    /// The songs of the cache, in play order.
    std::vector<AudioData> playlist;
    /// Told whenever the playlist or the song that plays changes.
    std::function<void()> onChanged;

    bool IsBusy() const;
    /// Scans the cache into the playlist; without songs the built-in music comes back.
    void ReadMusicDirectory();
    /// The folder button: free with the VIP pass, else after a rewarded advert watched to its end.
    void ShowFileWindow();
    void SequenceOpenFileWindow();
    /// Copies the folder's songs into the cache in place of the earlier ones, and scans them.
    void UseFolder(const std::filesystem::path& folder);
    void SetUseCustomMusic(bool on);
    void ShufflePlaylist();
    void PlayNextSong();
    void PlayPreviousSong();

    void Created() override;

private:
    void Scanned(std::vector<AudioData> songs);
    void NoMusic();

    User& record;
    std::filesystem::path cache;
    Handle<FolderPicker> picker;
    bool working = false;
};

} // namespace torvask
