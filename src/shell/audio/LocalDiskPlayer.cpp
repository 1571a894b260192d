/*
 * Runs copying and scanning as background work and hands the resulting playlist to the music
 * manager. ReadMusicDirectory and UseFolder both set working and both end in Scanned, which clears
 * it; meanwhile IsBusy turns away the folder button and the on/off switch. Scanned either passes
 * the songs on or, with none, falls back through NoMusic.
 */
#include "shell/audio/LocalDiskPlayer.h"

#include "data/User.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "hub/GameManager.h"
#include "platform/Platform.h"
#include "shell/audio/FolderPicker.h"
#include "shell/audio/MusicFolder.h"
#include "ui/services/AnalyticEventManager.h"

#include <algorithm>

namespace torvask {

void LocalDiskPlayer::Created()
{
    picker = GetObject().Get<FolderPicker>();
    ReadMusicDirectory();
}

bool LocalDiskPlayer::IsBusy() const
{
    return working || picker->IsOpen();
}

void LocalDiskPlayer::ReadMusicDirectory()
{
    Log::Info("---- Start Process Read Directory ----");
    working = true;
    // The job works on its own copy of the path, and its completion looks the player up through
    // the hub instead of capturing this, so a player that has gone in the meantime is simply
    // passed over.
    Platform::Get().background.Start([folder = cache](std::stop_token) -> BackgroundWork::Completion {
        auto songs = ScanSongs(folder);
        return [songs = std::move(songs)]() mutable {
            if (const auto& player = Hub().localDiskPlayer)
                player->Scanned(std::move(songs));
        };
    });
}

void LocalDiskPlayer::Scanned(std::vector<AudioData> songs)
{
    // Cleared before onChanged is raised, so a listener that asks IsBusy no longer finds this scan
    // in the way.
    working = false;
    playlist = std::move(songs);
    if (playlist.empty())
        return NoMusic();
    BGMManager& music = *Hub().BGM;
    music.customPlaylist = playlist;
    music.OnPathUpdated();
    if (onChanged)
        onChanged();
}

void LocalDiskPlayer::NoMusic()
{
    Log::Info("---- No music files found ----");
    // The lobby music restarts only if custom music was on until now; otherwise the built-in song
    // plays on undisturbed.
    const bool wasOn = std::exchange(record.UseCustomMusic, false);
    Hub().BGM->customPlaylist.clear();
    if (wasOn)
        Hub().BGM->PlayBGM(BGMState::lobby);
    if (onChanged)
        onChanged();
}

void LocalDiskPlayer::ShowFileWindow()
{
    if (IsBusy())
        return;
    if (Hub().perks.vipPass())
        return SequenceOpenFileWindow();
    Hub().perks.showAdvert(RewardAdsType::LocalDiskPlaylist);
}

void LocalDiskPlayer::SequenceOpenFileWindow()
{
    // Asked again because this can be called on its own, after an advert, when a scan or the
    // picker may have started since the button was pressed.
    if (IsBusy())
        return;
    AnalyticEventManager::SendLogEvent2("Open File Browser Playlist");
    picker->Open(MusicFolderOfTheUser(), [this](std::optional<std::filesystem::path> folder) {
        Log::Info("Picker {}", folder ? "Succeeded" : "Canceled");
        if (folder)
            UseFolder(*folder);
    });
}

void LocalDiskPlayer::UseFolder(const std::filesystem::path& folder)
{
    Log::Info("Selected Path : {}", folder.string());
    working = true;
    Platform::Get().background.Start([folder, into = cache](std::stop_token) -> BackgroundWork::Completion {
        SongCopy copy = CopySongs(folder, into);
        // Once more after a failure: a file that was being written, a folder that was briefly busy.
        if (!copy.error.empty() && copy.copied == 0)
            copy = CopySongs(folder, into);
        auto songs = ScanSongs(into);
        return [copy, songs = std::move(songs)]() mutable {
            if (!copy.error.empty())
                Log::Warning("Error Copy Directory : {}", copy.error);
            else
                Log::Info("----- Copy Directory Success ----- ({} songs, {} left out)", copy.copied, copy.skipped);
            if (const auto& player = Hub().localDiskPlayer) {
                // A pick means the player wants to hear it.
                player->record.UseCustomMusic = !songs.empty();
                player->Scanned(std::move(songs));
            }
        };
    });
}

void LocalDiskPlayer::SetUseCustomMusic(bool on)
{
    if (IsBusy())
        return;
    record.UseCustomMusic = on;
    // Switching on scans the cache anew, and if that finds no songs NoMusic turns the flag off
    // again. Switching off keeps the playlist.
    if (on)
        return ReadMusicDirectory();
    Hub().BGM->PlayBGM(BGMState::lobby);
    if (onChanged)
        onChanged();
}

void LocalDiskPlayer::ShufflePlaylist()
{
    if (!record.UseCustomMusic || playlist.empty())
        return;
    // A Fisher-Yates shuffle from the back: the upper bound is exclusive, so with at = 3 the
    // partner is one of 0 to 3, and a song may stay in place.
    for (std::size_t at = playlist.size() - 1; at > 0; --at)
        std::swap(playlist[at], playlist[static_cast<std::size_t>(Random::Range(0, static_cast<int>(at) + 1))]);
    Hub().BGM->customPlaylist = playlist;
    Hub().BGM->PlaySong(0);
    if (onChanged)
        onChanged();
}

void LocalDiskPlayer::PlayNextSong()
{
    if (!record.UseCustomMusic || playlist.empty())
        return;
    const int next = Hub().BGM->indexPlaylist + 1;
    // Wraps at the end: with 5 songs, 4 is followed by 0.
    Hub().BGM->PlaySong(next < std::ssize(playlist) ? next : 0);
    if (onChanged)
        onChanged();
}

void LocalDiskPlayer::PlayPreviousSong()
{
    if (!record.UseCustomMusic || playlist.empty())
        return;
    const int previous = Hub().BGM->indexPlaylist - 1;
    // Wraps the other way: before song 0 comes song 4 of 5.
    Hub().BGM->PlaySong(previous >= 0 ? previous : static_cast<int>(playlist.size()) - 1);
    if (onChanged)
        onChanged();
}

} // namespace torvask
