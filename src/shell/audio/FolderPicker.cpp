/*
 * Shows one folder at a time and hands the chosen one to the callback given to Open. That callback
 * doubles as the open flag: Open stores it and Close takes it out. Show rebuilds the whole list at
 * each move, and row i in rows belongs to folder i in folders, which is what lets a click, the
 * keyboard and GoUp share one index.
 */
#include "shell/audio/FolderPicker.h"

#include "engine/input/Input.h"
#include "engine/ui/Widgets.h"
#include "hub/GameManager.h"
#include "shell/audio/MusicFolder.h"
#include "ui/audio/SoundSFX.h"
#include "ui/notification/Phrasebook.h"
#include "ui/panels/PanelManager.h"

#include <algorithm>
#include <fmt/format.h>

namespace torvask {
namespace fs = std::filesystem;
namespace {

// Counts the songs directly in the folder, not those deeper down. A folder that can't be read
// counts as 0.
int SongsIn(const fs::path& folder)
{
    int songs = 0;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        songs += IsSongFile(it->path()) && it->is_regular_file(error);
    return songs;
}

std::string SongCount(int songs)
{
    return songs == 1 ? Translated("1 song") : Translated(fmt::format("{} songs", songs));
}

} // namespace

void FolderPicker::Created()
{
    root = &ui::Load("shell/folder_picker", Hub().panel->Panel("twFolderPicker"));
    blank = &root->Get("FolderRow");
    root->OnClick("ParentFolder", [this] { GoUp(); });
    root->OnClick("CancelPicker", [this] { Cancel(); });
    root->OnClick("LoadFolder", [this] { Load(); });
    // The result tells whether there was an open picker to close.
    Hub().screens.Add(Pane{.panel = "twFolderPicker", .close = [this] {
                               if (!IsOpen())
                                   return false;
                               Cancel();
                               return true;
                           }});
}

void FolderPicker::Open(const fs::path& start, std::function<void(std::optional<fs::path>)> then)
{
    // A second call while open is ignored, so the first caller's callback is not lost.
    if (IsOpen())
        return;
    picked = std::move(then);
    root->SetActive(true);
    root->PlayForward();
    Show(start);
}

void FolderPicker::Show(const fs::path& folder)
{
    current = folder;
    folders.clear();
    std::error_code error;
    for (fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, error), end;
         !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (!name.starts_with(".") && it->is_directory(error))
            folders.push_back(it->path());
    }
    // Sorting comes before the cut, so of 250 folders the first 200 by name stay.
    std::ranges::sort(folders);
    if (folders.size() > mostShown)
        folders.resize(mostShown);

    root->Get<ui::Label>("Path").SetText(current.string());
    root->Get<ui::Label>("Path").style.markup = false;
    const int here = SongsIn(current);
    root->Get<ui::Label>("SongsHere")
        .SetText(here > 0 ? fmt::format("{} {}", SongCount(here), Translated("in this folder"))
                          : Translated("No songs in this folder"));
    // The rows are pointers to these clones, so both lists must be emptied together.
    blank->Parent()->DestroyClones();
    rows.clear();
    for (std::size_t entry = 0; entry < folders.size(); ++entry) {
        ui::Widget& row = blank->Clone();
        row.SetActive(true);
        auto& name = row.Get<ui::Label>("Name");
        // Names come from the disk and must appear literally, even if they look like markup.
        name.style.markup = false;
        name.SetText(folders[entry].filename().string());
        const int songs = SongsIn(folders[entry]);
        row.Get<ui::Label>("Count").SetText(songs > 0 ? SongCount(songs) : "");
        row.Get<ui::Sprite>("Kind").SetImage(songs > 0 ? "icons/music" : "icons/chevron_right");
        dynamic_cast<ui::Button&>(row).onClick = [this, entry] { GoInto(entry); };
        rows.push_back(&row);
    }
    // The folder's own songs follow its folders, to show what Load would take.
    std::vector<fs::path> songs;
    for (fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, error), end;
         !error && it != end && songs.size() < mostShown; it.increment(error))
        if (IsSongFile(it->path()) && it->is_regular_file(error))
            songs.push_back(it->path());
    std::ranges::sort(songs);
    for (const fs::path& song : songs) {
        ui::Widget& row = blank->Clone();
        row.SetActive(true);
        row.alpha = 0.7f;
        auto& name = row.Get<ui::Label>("Name");
        name.style.markup = false;
        name.SetText(song.filename().string());
        name.style.bold = false;
        row.Get<ui::Label>("Count").SetText("");
        row.Get<ui::Sprite>("Kind").SetImage("icons/music");
        // Song rows can't be clicked and are not added to rows, so the arrow keys never reach
        // them.
        dynamic_cast<ui::Button&>(row).enabled = false;
    }
    root->Get<ui::ScrollView>("Scroll").SetOffset(0);
    Select(0);
}

void FolderPicker::Select(std::size_t entry)
{
    selected = entry;
    for (std::size_t row = 0; row < rows.size(); ++row)
        rows[row]->Get("Lit").SetActive(row == selected);
    // A folder without subfolders has no rows; then nothing is lit and there is nothing to scroll
    // to.
    if (selected < rows.size())
        root->Get<ui::ScrollView>("Scroll").ScrollTo(*rows[selected]);
}

void FolderPicker::GoInto(std::size_t entry)
{
    if (entry >= folders.size())
        return;
    SoundSFX::PlayNavSFX();
    // The copy is needed: Show clears folders while it still uses its argument, and a reference to
    // an element would dangle.
    Show(fs::path(folders[entry]));
}

void FolderPicker::GoUp()
{
    // The parent of a root such as / is that root itself, so there is nowhere to go.
    if (!current.has_parent_path() || current.parent_path() == current)
        return SoundSFX::PlayAlertSFXButton();
    SoundSFX::PlayNavSFX();
    // Show overwrites current, so the folder being left is kept to be selected again in its
    // parent. If it isn't listed there, the first row stays selected.
    const fs::path left = current;
    Show(current.parent_path());
    if (const auto found = std::ranges::find(folders, left); found != folders.end())
        Select(static_cast<std::size_t>(found - folders.begin()));
}

void FolderPicker::Close(std::optional<fs::path> folder)
{
    if (!IsOpen())
        return;
    root->SetActive(false);
    blank->Parent()->DestroyClones();
    rows.clear();
    // The callback is taken out before it runs, so IsOpen is already false inside it and it may
    // open the picker again.
    std::exchange(picked, nullptr)(std::move(folder));
}

void FolderPicker::Frame()
{
    if (!IsOpen())
        return;
    // The selection stops at both ends. Comparing before the step also keeps the unsigned index
    // from wrapping below 0.
    if (Input::KeyRepeated("Down") && selected + 1 < rows.size())
        Select(selected + 1);
    if (Input::KeyRepeated("Up") && selected > 0)
        Select(selected - 1);
    if (Input::KeyPressed("Return"))
        GoInto(selected);
    if (Input::KeyPressed("Backspace"))
        GoUp();
}

} // namespace torvask
