#include "shell/audio/SongToast.h"

#include "data/EnumContent.h"
#include "engine/ui/Label.h"
#include "engine/ui/Ui.h"
#include "shell/hub/GameManager.h"
#include "shell/panels/PanelManager.h"
#include "shell/tutorial/TutorialManager.h"

#include <algorithm>

namespace torvask {
namespace {

constexpr std::string_view hideTimer = "BGM";
constexpr float delaySeconds = 1.25f;
constexpr float slideSeconds = 0.3f;
constexpr float shownSeconds = 2.5f;
constexpr float slideDistance = 500;

struct Room {
    std::vector<MenuState> screens;
};

void Read(const ContentNode& node, Room& room)
{
    room.screens = node["screens"].As<std::vector<MenuState>>();
}

const Tuning<Room> room("data/shell/song_toast.json");

} // namespace

bool SongToastHasRoom()
{
    const GameManager* hub = GameManager::instance;
    if (!hub)
        return true;
    // Half covered, the screen is on its way somewhere else.
    const bool covered = hub->transition || (hub->panel && hub->panel->screenBlock->alpha > 0.5f);
    const bool guided = hub->tutorialManager && hub->tutorialManager->isOpen;
    return !covered && !guided && std::ranges::count(room->screens, hub->MState) > 0;
}

void SongToast::Created()
{
    twSong = ui::Load("shell/song_toast");
    twSong->DestroyWith(*this);
    pivot = twSong->Get("Pivot");
    title = twSong->Get<ui::Label>("SongTitle");
    artist = twSong->Get<ui::Label>("SongArtist");
}

void SongToast::Show(std::string songTitle, std::string songArtist)
{
    nextTitle = std::move(songTitle);
    nextArtist = std::move(songArtist);
    Tweens::Kill(hideTimer);
    twSong->SetShown(false);
    standing = waitingForRoom = false;
    Tweens::Sequence(*this).AppendInterval(delaySeconds).OnComplete([this] { waitingForRoom = true; });
}

void SongToast::Frame()
{
    const bool hasRoom = SongToastHasRoom();
    if (waitingForRoom && hasRoom)
        SlideIn();
    else if (standing && !hasRoom)
        Leave();
}

void SongToast::SlideIn()
{
    waitingForRoom = false;
    standing = true;
    title->SetText(nextTitle);
    artist->SetText(nextArtist);
    twSong->PlayForward();
    // Real time from here on: a pause must not leave it standing over the pause menu.
    pivot->position = {-slideDistance, 0};
    pivot->TweenPosition({0, 0}, slideSeconds).SetRealTime();
    Tweens::Sequence(*this).AppendInterval(shownSeconds).SetId(hideTimer).SetRealTime().OnComplete([this] {
        standing = false;
        twSong->PlayReverse();
    });
}

void SongToast::Leave()
{
    standing = false;
    Tweens::Kill(hideTimer);
    twSong->PlayReverse();
}

} // namespace torvask
