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
// A dialog that is only beginning to fade in is not seen for a frame or two: the card waits past that.
constexpr float settledSeconds = 0.25f;

struct Room {
    std::vector<MenuState> screens;
    std::vector<std::string> overlays;
};

void Read(const ContentNode& node, Room& room)
{
    room.screens = node["screens"].As<std::vector<MenuState>>();
    room.overlays = node["overlays"].As<std::vector<std::string>>();
}

const Tuning<Room> room("data/shell/song_toast.json");

/// A layer holds pop-ups that are hidden while they are not needed, so it shows something when any of its leaves does.
bool ShowsSomething(const ui::Widget& layer)
{
    if (!layer.IsVisible())
        return false;
    const auto children = layer.Children();
    return children.empty() || std::ranges::any_of(children, [](const auto& child) { return ShowsSomething(*child); });
}

} // namespace

bool SongToastHasRoom()
{
    const GameManager* hub = GameManager::instance;
    if (!hub)
        return true;
    // Half covered, the screen is on its way somewhere else.
    const bool covered = hub->transition || (hub->panel && hub->panel->screenBlock->alpha > 0.5f);
    const bool guided = hub->tutorialManager && hub->tutorialManager->isOpen;
    const auto overlaid = [hub](const std::string& name) {
        return hub->panel && ShowsSomething(hub->panel->Panel(name));
    };
    return !covered && !guided && std::ranges::count(room->screens, hub->MState) > 0 &&
           std::ranges::none_of(room->overlays, overlaid);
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
    roomySeconds = SongToastHasRoom() ? roomySeconds + Time::RealDelta() : 0;
    if (waitingForRoom && roomySeconds >= settledSeconds)
        SlideIn();
    else if (standing && roomySeconds == 0)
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

// Pushed aside, it comes back once there is room again: the song has not been seen through.
void SongToast::Leave()
{
    standing = false;
    waitingForRoom = true;
    Tweens::Kill(hideTimer);
    twSong->PlayReverse();
}

} // namespace torvask
