/*
 * Finds songs on disk, reads their titles and artists, and copies a picked folder into the game's
 * cache. CopySongs replaces the cache's contents, and ScanSongs then turns a folder into a
 * playlist, with ReadSongTags filling in each entry. File system errors are taken as error codes:
 * they end a walk or skip a file, and CopySongs reports those that stop it in its result.
 */
#include "shell/audio/MusicFolder.h"

#include "engine/audio/SoundFile.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <stdexcept>

namespace torvask {
namespace fs = std::filesystem;
namespace {

constexpr std::size_t tagSize = 128;

bool IsValidUtf8(std::string_view bytes)
{
    for (std::size_t at = 0; at < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[at]);
        // The top bits of the first byte give the length of the character: 0xC3 >> 5 is 6, so two
        // bytes. A 0 marks a byte that can't begin one.
        const std::size_t length = lead < 0x80         ? 1
                                   : (lead >> 5) == 6  ? 2
                                   : (lead >> 4) == 14 ? 3
                                   : (lead >> 3) == 30 ? 4
                                                       : 0;
        // Also keeps the loop below inside the text. "Caf" followed by a lone 0xE9 claims three
        // bytes where one is left, so it is not UTF-8.
        if (length == 0 || at + length > bytes.size())
            return false;
        for (std::size_t next = 1; next < length; ++next)
            if ((static_cast<unsigned char>(bytes[at + next]) >> 6) != 2)
                return false;
        at += length;
    }
    return true;
}

std::string Trimmed(std::string text)
{
    const auto first = text.find_first_not_of(' ');
    // Text of nothing but spaces becomes empty, which ReadSongTags treats as missing.
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

/// Whether `inner` is `outer` or lies inside it. Both are canonical.
bool IsWithin(const fs::path& inner, const fs::path& outer)
{
    // Compares whole path components, not characters: /a/b/c lies within /a/b, but /a/bc does not.
    const auto [end, unused] = std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end());
    return end == outer.end();
}

fs::path Canonical(const fs::path& path)
{
    std::error_code error;
    // The weak form also accepts a path whose last parts don't exist yet, as with a cache that was
    // never filled.
    const fs::path found = fs::weakly_canonical(fs::absolute(path, error), error);
    return error ? path : found;
}

/// The owner may read and write what the game copied, whatever the original's flags, so the cache can be emptied.
void MakeOwnersOwn(const fs::path& file)
{
    std::error_code ignored;
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, ignored);
}

void ScanInto(const fs::path& folder, std::vector<AudioData>& songs, int depth)
{
    // Deep enough for any collection; a loop of links cannot go on for ever.
    if (depth > 16)
        return;
    std::error_code error;
    std::vector<fs::directory_entry> entries;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        entries.push_back(*it);
    // Directory order is unspecified, so sorting by name gives a steady play order. The songs of a
    // folder come before those of its subfolders.
    std::ranges::sort(entries, {}, [](const fs::directory_entry& entry) { return entry.path().filename(); });
    for (const fs::directory_entry& entry : entries)
        if (entry.is_regular_file(error) && IsSongFile(entry.path()))
            songs.push_back(ReadSongTags(entry.path()));
    for (const fs::directory_entry& entry : entries)
        if (entry.is_directory(error) && !entry.is_symlink(error))
            ScanInto(entry.path(), songs, depth + 1);
}

} // namespace

bool IsSongFile(const fs::path& file)
{
    const std::string extension = file.extension().string();
    return extension == ".mp3" || extension == ".ogg" || extension == ".wav";
}

std::string TagText(std::string_view bytes)
{
    // A field is padded with zero bytes: the text ends at the first.
    bytes = bytes.substr(0, bytes.find('\0'));
    std::string text;
    if (IsValidUtf8(bytes)) {
        // Drops control characters; bytes from 0x80 up pass, so longer characters stay whole.
        for (const char byte : bytes)
            if (static_cast<unsigned char>(byte) >= 0x20 && byte != 0x7F)
                text += byte;
    } else {
        for (const char byte : bytes) {
            const auto code = static_cast<unsigned char>(byte);
            // Text that isn't UTF-8 is read as Latin-1, where 0x80 to 0x9F are control codes too.
            if (code < 0x20 || (code >= 0x7F && code < 0xA0))
                continue;
            if (code < 0x80) {
                text += byte;
            } else {
                // Each remaining byte becomes two in UTF-8: 0xE9 gives 0xC0 | 3 = 0xC3 and 0x80 |
                // 0x29 = 0xA9, which is é.
                text += static_cast<char>(0xC0 | (code >> 6));
                text += static_cast<char>(0x80 | (code & 0x3F));
            }
        }
    }
    return Trimmed(std::move(text));
}

AudioData ReadSongTags(const fs::path& file)
{
    AudioData song{.title = "Unknown", .artist = "Unknown", .path = file.string()};
    std::string title, artist;
    std::ifstream stream(file, std::ios::binary);
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    std::array<char, tagSize> tag{};
    // A file shorter than a tag is untagged; it does not end the scan.
    if (stream && !error && size >= tagSize) {
        // An ID3v1 tag fills the last 128 bytes: the letters TAG, then 30 bytes of title and 30 of
        // artist. The size check above keeps this unsigned subtraction from wrapping.
        stream.seekg(static_cast<std::streamoff>(size - tagSize));
        if (stream.read(tag.data(), tag.size()) && std::string_view(tag.data(), 3) == "TAG") {
            title = TagText({tag.data() + 3, 30});
            artist = TagText({tag.data() + 33, 30});
        }
    }
    // An Ogg names itself in its comments rather than in a tag at its end.
    if (title.empty() || artist.empty()) {
        try {
            const SoundFile sound(file.string());
            // What the tag gave takes precedence; the sound file fills in just the missing part.
            if (title.empty())
                title = TagText(sound.Title());
            if (artist.empty())
                artist = TagText(sound.Artist());
        } catch (const std::runtime_error&) {
            // Not a sound the game can play: it keeps its place, and says so when it is chosen.
        }
    }
    if (!title.empty())
        song.title = title;
    if (!artist.empty())
        song.artist = artist;
    return song;
}

SongCopy CopySongs(const fs::path& folder, const fs::path& into)
{
    SongCopy result;
    const fs::path from = Canonical(folder);
    const fs::path to = Canonical(into);
    std::error_code error;
    // Both refusals come before anything is deleted, so a bad pick leaves the earlier songs in
    // place.
    if (!fs::is_directory(from, error))
        return {.error = "the folder cannot be read"};
    // Both directions matter. A picked folder inside the cache would be deleted before it was
    // copied, and a cache inside the picked folder would be walked while it is being filled.
    if (IsWithin(to, from) || IsWithin(from, to))
        return {.error = "the folder holds the game's own cache"};

    // The earlier copy goes first, whatever its files' flags.
    if (fs::exists(to, error)) {
        for (fs::recursive_directory_iterator it(to, error), end; !error && it != end; it.increment(error))
            MakeOwnersOwn(it->path());
        fs::remove_all(to, error);
        if (error)
            return {.error = "the earlier songs cannot be removed: " + error.message()};
    }
    fs::create_directories(to, error);
    if (error)
        return {.error = "the cache cannot be written: " + error.message()};

    // Links are not followed into folders; a linked file is taken only when it lies inside the picked folder.
    for (fs::recursive_directory_iterator it(from, fs::directory_options::skip_permission_denied, error), end;
         !error && it != end; it.increment(error)) {
        const fs::directory_entry& entry = *it;
        if (it.depth() > 16) {
            // Entries at this depth are neither copied nor entered, which bounds the walk.
            it.disable_recursion_pending();
            continue;
        }
        // Kept apart from error, which belongs to the walk: one unreadable file must not end the
        // loop.
        std::error_code entryError;
        if (!IsSongFile(entry.path()) || !entry.is_regular_file(entryError))
            continue;
        // A link is judged by where it leads: one in the picked folder that points to a song
        // elsewhere fails the next test and counts as skipped.
        const fs::path source = entry.is_symlink(entryError) ? Canonical(entry.path()) : entry.path();
        if (!IsWithin(Canonical(source), from) || fs::file_size(source, entryError) > largestSong || entryError) {
            ++result.skipped;
            continue;
        }
        // Subfolders are kept, so a/1.mp3 and b/1.mp3 don't overwrite each other. A linked song is
        // stored under the link's name.
        const fs::path target = to / entry.path().lexically_relative(from);
        fs::create_directories(target.parent_path(), entryError);
        if (!entryError)
            fs::copy_file(source, target, fs::copy_options::overwrite_existing, entryError);
        if (entryError) {
            ++result.skipped;
            continue;
        }
        MakeOwnersOwn(target);
        ++result.copied;
    }
    // The walk can break off after some songs were copied, so an error and a copied count above 0
    // may come together.
    if (error)
        result.error = error.message();
    return result;
}

std::vector<AudioData> ScanSongs(const fs::path& folder)
{
    std::vector<AudioData> songs;
    ScanInto(folder, songs, 0);
    return songs;
}

fs::path MusicFolderOfTheUser()
{
    const char* home = std::getenv("HOME");
    // Without HOME the current directory stands in for it.
    const fs::path homeFolder = home ? fs::path(home) : fs::current_path();
    std::string configHome = std::getenv("XDG_CONFIG_HOME") ? std::getenv("XDG_CONFIG_HOME") : "";
    // An empty variable is treated like one that isn't set.
    if (configHome.empty())
        configHome = (homeFolder / ".config").string();
    // XDG_MUSIC_DIR="$HOME/Music", as xdg-user-dirs writes it.
    std::ifstream dirs(fs::path(configHome) / "user-dirs.dirs");
    static const std::regex line(R"(^\s*XDG_MUSIC_DIR\s*=\s*"([^"]*)\"\s*$)");
    for (std::string text; std::getline(dirs, text);)
        if (std::smatch found; std::regex_match(text, found, line)) {
            std::string value = found[1];
            // Only a leading $HOME is replaced, and its five characters are cut: $HOME/Music
            // becomes the home folder followed by /Music.
            if (value.starts_with("$HOME"))
                value = homeFolder.string() + value.substr(5);
            std::error_code error;
            // An entry that names no existing folder is passed over; then comes Music in the home
            // folder, and last the home folder itself.
            if (fs::is_directory(value, error))
                return value;
        }
    std::error_code error;
    if (fs::is_directory(homeFolder / "Music", error))
        return homeFolder / "Music";
    return homeFolder;
}

} // namespace torvask
