/*
 * Fills the music screen's rows from the player's own list or the built-in one and keeps the
 * playing song lit. Created must run first, since it finds the widgets and binds the buttons. Open
 * and the local disk player's onChanged lead to Init, which rebuilds the rows; Frame only moves
 * the highlight. Rows and songs share one index, so Init rebuilds both together.
 */
#include "shell/audio/PlaylistManager.h"

#include "data/GlobalUserData.h"
#include "data/User.h"
#include "engine/ui/Widgets.h"
#include "hub/GameManager.h"
#include "shell/audio/LocalDiskPlayer.h"
#include "ui/audio/BGMManager.h"
#include "ui/audio/SoundSFX.h"
#include "ui/notification/Phrasebook.h"
#include "ui/panels/PanelManager.h"

namespace torvask {

void PlaylistManager::Created()
{
    GameManager& hub = Hub();
    root = &ui::Load("shell/music", *hub.panel->twMenu);
    blank = &root->Get("SongRow");
    root->OnClick("CloseMusic", [this] { Close(); });
    root->OnClick("ShowFileWindow", [] { Hub().localDiskPlayer->ShowFileWindow(); });
    root->OnClick("PlayNextSong", [] { Hub().localDiskPlayer->PlayNextSong(); });
    root->OnClick("PlayPreviousSong", [] { Hub().localDiskPlayer->PlayPreviousSong(); });
    root->OnClick("ShufflePlaylist", [] { Hub().localDiskPlayer->ShufflePlaylist(); });
    root->Get<ui::Toggle>("ToggleCustomMusic").onChange = [](bool on) { Hub().localDiskPlayer->SetUseCustomMusic(on); };
    for (const char* label : {"NowTitle", "NowArtist"})
        root->Get<ui::Label>(label).style.markup = false;
    hub.panel->twMenu->OnClick("OpenMusic", [this] { Open(); });
    // A change while the screen is closed is not drawn, but it is not lost either, as Open calls
    // Init.
    hub.localDiskPlayer->onChanged = [this] {
        if (isOpen)
            Init();
    };
    hub.screens.Add(Pane{.panel = "twMenu", .over = MenuState::Menu, .close = [this] {
                             // Close plays a sound, so a screen that is already closed answers
                             // false before reaching it.
                             if (!isOpen)
                                 return false;
                             Close();
                             return true;
                         }});
}

void PlaylistManager::Open()
{
    isOpen = true;
    root->SetActive(true);
    root->PlayForward();
    Init();
    SoundSFX::PlaySFXButton();
}

void PlaylistManager::Close()
{
    isOpen = false;
    root->SetActive(false);
    SoundSFX::PlayCancelSFXButton();
}

void PlaylistManager::Init()
{
    const bool custom = Hub().userData->data.UseCustomMusic;
    const bool vip = Hub().perks.vipPass();
    // This is a copy, so a row's index still finds the song it was made for until the next Init.
    shown = custom ? Hub().localDiskPlayer->playlist : BGMManager::DefaultPlaylist();
    root->Get<ui::Toggle>("ToggleCustomMusic").SetOn(custom);
    // Stepping and shuffling are for the player's own list; the built-in songs choose themselves.
    for (const char* button : {"PlayPreviousSong", "ShufflePlaylist", "PlayNextSong"})
        root->Get(button).SetShown(custom);
    root->Get<ui::Label>("PickerCost")
        .SetText(Translated(vip ? "Free with your VIP pass" : "Watch an advert to pick one"));
    // The rows are bare pointers to the clones, so the list is emptied along with them; blank
    // stays as the template.
    blank->Parent()->DestroyClones();
    rows.clear();
    for (std::size_t index = 0; index < shown.size(); ++index) {
        ui::Widget& row = blank->Clone();
        row.SetActive(true);
        row.Get<ui::Label>("IndexSong").SetNumber(static_cast<long long>(index) + 1);
        for (const auto& [name, text] : {std::pair("Title", shown[index].title), {"Artist", shown[index].artist}}) {
            auto& label = row.Get<ui::Label>(name);
            label.style.markup = false;
            label.SetText(text.empty() ? "Unknown" : text);
        }
        dynamic_cast<ui::Button&>(row).onClick = [this, index] { OnRow(static_cast<int>(index)); };
        rows.push_back(&row);
    }
    // The playing index is never below 0, so -2 keeps RefreshPlaylist from returning early, and
    // the new rows are painted even when the song is unchanged.
    lit = -2;
    RefreshPlaylist();
}

void PlaylistManager::RefreshPlaylist()
{
    const BGMManager& music = *Hub().BGM;
    const bool custom = Hub().userData->data.UseCustomMusic;
    // A negative index lights the first row: -1 becomes 0.
    const int playing = std::max(0, custom ? music.indexPlaylist : music.BGMIndex);
    if (playing == lit)
        return;
    lit = playing;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const bool on = static_cast<int>(row) == playing;
        rows[row]->Get("Lit").SetActive(on);
        for (const auto& [name, colour] : {std::pair("IndexSong", "yellow"), {"Title", "white"}, {"Artist", "pale"}})
            rows[row]->Get<ui::Label>(name).color = ui::NamedPaint(on ? "night" : colour);
    }
    // The index may lie past the list: with 5 songs shown, 5 is unknown, so the names are blanked
    // and nothing scrolls.
    const bool known = playing < std::ssize(shown);
    root->Get<ui::Label>("NowTitle").SetText(known ? shown[static_cast<std::size_t>(playing)].title : "");
    root->Get<ui::Label>("NowArtist").SetText(known ? shown[static_cast<std::size_t>(playing)].artist : "");
    if (known)
        root->Get<ui::ScrollView>("Scroll").ScrollTo(*rows[static_cast<std::size_t>(playing)]);
}

void PlaylistManager::OnRow(int index)
{
    if (Hub().localDiskPlayer->IsBusy())
        return;
    BGMManager& music = *Hub().BGM;
    const AudioData& song = shown.at(static_cast<std::size_t>(index));
    // A song with a clip is played directly, and BGMIndex is set by hand so that the highlight
    // finds it. One with only a path is played by its index, and one with neither starts nothing.
    if (song.clip) {
        music.BGMIndex = index;
        music.PlaySong(song);
    } else if (!song.path.empty()) {
        music.PlaySong(index);
    }
    RefreshPlaylist();
    SoundSFX::PlayNavSFX();
}

void PlaylistManager::Frame()
{
    // The next song comes by itself when one ends.
    if (isOpen)
        RefreshPlaylist();
}

} // namespace torvask
