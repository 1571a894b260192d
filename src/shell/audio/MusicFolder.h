// The player's own songs: reading a song file's tag, copying a picked folder's songs into the game's own cache, and
// scanning the cache into a playlist. Plain functions over files; they touch nothing outside the folders they are
// given, and run off the main thread.
#pragma once

#include "ui/audio/BGMManager.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace torvask {

/// A file the music player takes: ".mp3", ".ogg" or ".wav", in small letters.
bool IsSongFile(const std::filesystem::path& file);

/// The title and artist of the 128-byte tag at the end of a song file, "Unknown" for each that is missing. A file
/// too short to hold one, or that cannot be read, is untagged. Bytes that are not text are dropped.
AudioData ReadSongTags(const std::filesystem::path& file);
/// A tag field as text: UTF-8 as it stands, anything else read as Latin-1; no control characters, trimmed.
std::string TagText(std::string_view bytes);

struct SongCopy {
    int copied = 0;
    /// Links out of the folder, unreadable or over-large files.
    int skipped = 0;
    /// Empty when the copy succeeded.
    std::string error;
};

/// A song larger than this is not copied.
inline constexpr std::uintmax_t largestSong = 200ull * 1024 * 1024;

/// Copies the songs of `folder` and its sub-folders into `into`, which it replaces. Never follows a link out of
/// `folder`, and refuses a folder that holds `into` or lies inside it.
SongCopy CopySongs(const std::filesystem::path& folder, const std::filesystem::path& into);
/// The songs of a folder tree: a folder's own first, by name, then its sub-folders'. A file that cannot be read is
/// left out and the scan goes on.
std::vector<AudioData> ScanSongs(const std::filesystem::path& folder);

/// Where the picker starts: the XDG music folder, else the home folder.
std::filesystem::path MusicFolderOfTheUser();

} // namespace torvask
