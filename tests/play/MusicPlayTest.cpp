// The player's own music by touch: an advert opens our folder picker in the XDG music folder, the picked folder's
// MP3, Ogg and WAV play with their titles and artists, and the built-in songs come back when it is switched off.
#include "bot/Steps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace torvask {
namespace {
namespace fs = std::filesystem;

/// A home of the player's own: XDG's music folder, with an album in it.
class PlayersMusic {
public:
    PlayersMusic()
    {
        const fs::path config = fs::path(home.Path()) / ".config";
        fs::create_directories(config);
        fs::create_directories(fs::path(home.Path()) / "Tunes/Night drive");
        fs::create_directories(fs::path(home.Path()) / "Tunes/Empty");
        std::ofstream(config / "user-dirs.dirs") << "XDG_MUSIC_DIR=\"$HOME/Tunes\"\n";
        for (const char* song : {"neon_tone.mp3", "harbour_tone.ogg", "pass_tone.wav"})
            fs::copy_file(fs::path(TORVASK_TEST_FIXTURES) / "music" / song,
                          fs::path(home.Path()) / "Tunes/Night drive" / song);
        setenv("HOME", home.Path().c_str(), 1);
        setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    }
    ~PlayersMusic()
    {
        if (oldHome)
            setenv("HOME", oldHome->c_str(), 1);
        unsetenv("XDG_CONFIG_HOME");
    }

private:
    std::optional<std::string> oldHome =
        std::getenv("HOME") ? std::optional(std::string(std::getenv("HOME"))) : std::nullopt;
    TempFolder home;
};

void TapRow(GameClient& game, const std::string& text)
{
    for (const SeenWidget& widget : game.Widgets())
        if (widget.text == text) {
            game.TapAt(widget.CentreX(), widget.CentreY());
            game.Wait(0.3);
            return;
        }
    ADD_FAILURE() << "no row " << text;
}

TEST(MusicPlay, APickedFoldersSongsPlayWithTheirNamesAndTheBuiltInOnesComeBack)
{
    PlayersMusic music;
    GameClient game;
    StoreReturningPlayer(game, {{"SFXVolume", 0}});
    GoToMainMenu(game);
    game.Tap("OpenMusic");
    game.WaitForText("Sodium Rain", 3);
    EXPECT_TRUE(game.Shows("Watch an advert to pick one"));

    // Not a VIP: an advert first, watched to its end.
    game.Tap("ShowFileWindow");
    game.WaitUntil(
        "the advert", [&] { return game.Shows("Reward in"); }, 5);
    game.Wait(15.5);
    game.WaitUntil(
        "the picker", [&] { return game.CanTap("LoadFolder"); }, 5);
    EXPECT_TRUE(game.Shows("Tunes")) << "it starts in the XDG music folder";
    EXPECT_TRUE(game.Shows("No songs in this folder"));
    EXPECT_TRUE(game.Shows("3 songs"));
    // The keyboard chooses and goes in, and back up.
    game.PressKey("Down");
    game.PressKey("Return");
    game.Wait(0.2);
    EXPECT_TRUE(game.Shows("3 songs in this folder"));
    game.PressKey("Backspace");
    game.Wait(0.2);
    TapRow(game, "Night drive");
    EXPECT_TRUE(game.Shows("3 songs in this folder"));
    if (const char* shots = std::getenv("TORVASK_SHOTS"))
        game.Shot(std::string(shots) + "/folder_picker.png");
    game.Tap("LoadFolder");
    game.WaitForText("Neon Tone", 5);
    if (const char* shots = std::getenv("TORVASK_SHOTS"))
        game.Shot(std::string(shots) + "/music.png");
    for (const char* text : {"Kaito Ren", "Harbour Tone", "Mira Sato", "Pass <b>Tone</b> [i]", "Yu\xc3\xa9 Hoshi"})
        EXPECT_TRUE(game.Shows(text)) << text;

    for (const char* title : {"Neon Tone", "Harbour Tone", "Pass <b>Tone</b> [i]"}) {
        SCOPED_TRACE(title);
        TapRow(game, title);
        game.Wait(1);
        EXPECT_EQ(game.TextOf("NowTitle"), title) << "it played, and did not give way to the next";
        EXPECT_GT(Loudness(game, 0.5), 100);
    }
    EXPECT_EQ(game.Record()["UseCustomMusic"], true);

    game.Tap("ToggleCustomMusic");
    game.WaitForText("Sodium Rain", 3);
    EXPECT_FALSE(game.Shows("Neon Tone"));
    EXPECT_EQ(game.Record()["UseCustomMusic"], false);
    game.Wait(5);
    EXPECT_GT(Loudness(game, 1), 100) << "the built-in songs play again";

    // The copy stays in the cache: switched on again, the songs are back without a pick.
    game.Tap("ToggleCustomMusic");
    game.WaitForText("Neon Tone", 5);
    EXPECT_EQ(game.Status().errors, 0) << game.Log();
}

TEST(MusicPlay, AFolderWithoutSongsLeavesTheBuiltInMusicOn)
{
    PlayersMusic music;
    GameClient game;
    StoreReturningPlayer(game, {{"UseCustomMusic", true}});
    GoToMainMenu(game);
    game.Tap("OpenMusic");
    game.WaitForText("Sodium Rain", 5);
    EXPECT_EQ(game.Record()["UseCustomMusic"], false) << "an empty cache switches it off";
    game.Tap("ShowFileWindow");
    game.WaitUntil(
        "the advert", [&] { return game.Shows("Reward in"); }, 5);
    game.Wait(15.5);
    game.WaitUntil(
        "the picker", [&] { return game.CanTap("LoadFolder"); }, 5);
    TapRow(game, "Empty");
    game.Tap("LoadFolder");
    game.Wait(1);
    EXPECT_TRUE(game.Shows("Sodium Rain"));
    EXPECT_EQ(game.Record()["UseCustomMusic"], false);
    EXPECT_EQ(game.Status().errors, 0) << game.Log();
}

} // namespace
} // namespace torvask
