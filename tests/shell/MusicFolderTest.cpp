// The player's own songs on disk: the tag, the copy into the cache and the scan.
#include "shell/audio/MusicFolder.h"
#include "client/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace torvask {
namespace {
namespace fs = std::filesystem;

// Parent folders are created first because an ofstream cannot open a file in a folder that does
// not exist, which lets a test name a path such as deep/two.ogg directly. The stream is a
// temporary, so it is flushed and closed at the end of the statement and the bytes are on disk
// before the next call reads them.
void Write(const fs::path& file, const std::string& bytes)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

// Pads with NUL bytes to the fixed width of 30, and would cut off anything longer. Empty text
// gives 30 NULs.
std::string Field(std::string text)
{
    text.resize(30, '\0');
    return text;
}

/// Some bytes of "sound", then the 128-byte tag.
std::string Tagged(const std::string& title, const std::string& artist)
{
    // The tag adds up to 3 + 30 + 30 + 30 + 4 + 30 + 1 = 128 bytes, so changing a width here moves
    // every field after it. The 300 bytes in front put it at the end of a 428-byte file.
    return std::string(300, 'x') + "TAG" + Field(title) + Field(artist) + Field("album") + "2026" + Field("") + '\x01';
}

TEST(MusicFolder, TagFieldsBecomeTextWhateverTheirBytes)
{
    struct Case {
        std::string bytes;
        std::string text;
    };
    // The first case passes its length, 8, since a string built from the bare literal would stop
    // at the first NUL. A lone \xe9 is read as Latin-1 and becomes the two bytes of UTF-8, while
    // text that is already UTF-8 stays as it is. Control bytes go but the printable rest of an
    // escape sequence stays, so \x1b[31m leaves [31m. Markup is not touched here.
    for (const auto& [bytes, text] :
         {Case{std::string("Neon\0\0\0\0", 8), "Neon"}, Case{"  Drift King  ", "Drift King"},
          Case{"Caf\xe9", "Caf\xc3\xa9"}, Case{"Caf\xc3\xa9", "Caf\xc3\xa9"}, Case{"Be\x07ll\x1b[31m", "Bell[31m"},
          Case{"\x81\x90", ""}, Case{"<b>[i]", "<b>[i]"}}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(TagText(bytes), text);
    }
}

TEST(MusicFolder, TheScanTakesSongsByNameFolderFirstAndGoesOnPastAShortFile)
{
    TempFolder folder;
    const fs::path root = folder.Path();
    Write(root / "b.mp3", Tagged("Second", "Ren"));
    Write(root / "a.mp3", "short"); // shorter than a tag: untagged, and the scan goes on
    Write(root / "c.MP3", Tagged("Capitals", "Not taken"));
    Write(root / "notes.txt", Tagged("Not a song", ""));
    Write(root / "album/d.wav", Tagged("", "Only an artist"));
    Write(root / "e.ogg", Tagged("Last here", "Sato"));
    // Six files give four songs: notes.txt has a valid tag but the wrong extension, and c.MP3 is
    // left out because the extension is matched by case.
    const std::vector<AudioData> songs = ScanSongs(root);
    ASSERT_EQ(songs.size(), 4u);
    const auto names = [&] {
        std::vector<std::string> seen;
        for (const AudioData& song : songs)
            seen.push_back(fs::path(song.path).filename().string() + "=" + song.title + "/" + song.artist);
        return seen;
    }();
    // The order is part of the check: files of the root by name, then those of the subfolder, so
    // d.wav comes after e.ogg. A missing tag and an empty field both end as Unknown, each field on
    // its own.
    EXPECT_EQ(names, (std::vector<std::string>{"a.mp3=Unknown/Unknown", "b.mp3=Second/Ren", "e.ogg=Last here/Sato",
                                               "d.wav=Unknown/Only an artist"}));
}

TEST(MusicFolder, TheCopyTakesOnlySongsAndNeverLeavesThePickedFolder)
{
    TempFolder folder;
    const fs::path picked = fs::path(folder.Path()) / "Music";
    const fs::path cache = fs::path(folder.Path()) / "data/cache/music";
    Write(picked / "one.mp3", Tagged("One", "A"));
    Write(picked / "deep/two.ogg", Tagged("Two", "B"));
    Write(picked / "cover.jpg", "picture");
    Write(fs::path(folder.Path()) / "elsewhere/secret.mp3", Tagged("Secret", "C"));
    // Four links test the border of the folder: a file and a folder outside it, a file inside it,
    // and a folder that leads back to its own parent, where a walk that followed it would not end.
    fs::create_symlink(fs::path(folder.Path()) / "elsewhere/secret.mp3", picked / "linked_out.mp3");
    fs::create_directory_symlink(fs::path(folder.Path()) / "elsewhere", picked / "linked_folder");
    fs::create_symlink(picked / "one.mp3", picked / "linked_in.mp3");
    fs::create_directory_symlink(picked, picked / "deep/loop");
    // The player's own file stays as it is, read-only.
    fs::permissions(picked / "one.mp3", fs::perms::owner_read, fs::perm_options::replace);

    const SongCopy copy = CopySongs(picked, cache);
    EXPECT_TRUE(copy.error.empty()) << copy.error;
    // The three are one.mp3, deep/two.ogg and linked_in.mp3. Only the linked file outside counts
    // as skipped; the picture and the linked folders are passed over without being counted.
    EXPECT_EQ(copy.copied, 3);
    EXPECT_EQ(copy.skipped, 1) << "the link out";
    EXPECT_TRUE(fs::exists(cache / "one.mp3"));
    EXPECT_TRUE(fs::exists(cache / "deep/two.ogg"));
    EXPECT_TRUE(fs::exists(cache / "linked_in.mp3"));
    EXPECT_FALSE(fs::exists(cache / "linked_out.mp3"));
    EXPECT_FALSE(fs::exists(cache / "linked_folder"));
    EXPECT_FALSE(fs::exists(cache / "cover.jpg"));
    EXPECT_EQ(fs::status(picked / "one.mp3").permissions(), fs::perms::owner_read) << "left as it was";

    // A second pick replaces the first, though its copies were read-only.
    Write(fs::path(folder.Path()) / "Other/three.wav", Tagged("Three", "D"));
    const SongCopy second = CopySongs(fs::path(folder.Path()) / "Other", cache);
    EXPECT_TRUE(second.error.empty()) << second.error;
    // One song means the three copies of the first pick are gone, not merely joined by three.wav.
    EXPECT_EQ(ScanSongs(cache).size(), 1u);
    fs::permissions(picked / "one.mp3", fs::perms::owner_all, fs::perm_options::replace);
}

TEST(MusicFolder, AFolderThatHoldsTheCacheOrLiesInItIsRefused)
{
    TempFolder folder;
    const fs::path cache = fs::path(folder.Path()) / "data/cache/music";
    Write(cache / "kept.mp3", Tagged("Kept", "A"));
    for (const fs::path& picked : {fs::path(folder.Path()), fs::path(folder.Path()) / "data", cache, cache / "sub"}) {
        SCOPED_TRACE(picked.string());
        // The folder must exist, or cache/sub would be refused for being missing, the case checked
        // after the loop. The refusal has to come before the old copies are cleared, otherwise
        // kept.mp3 would be lost.
        fs::create_directories(picked);
        EXPECT_FALSE(CopySongs(picked, cache).error.empty());
        EXPECT_TRUE(fs::exists(cache / "kept.mp3")) << "the cache is untouched";
    }
    EXPECT_FALSE(CopySongs(fs::path(folder.Path()) / "missing", cache).error.empty());
}

} // namespace
} // namespace torvask
