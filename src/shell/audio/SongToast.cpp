#include "shell/audio/SongToast.h"

#include "data/EnumContent.h"
#include "engine/ui/Label.h"
#include "engine/ui/Ui.h"
#include "hub/GameManager.h"
#include "shell/tutorial/TutorialManager.h"
#include "ui/panels/PanelManager.h"

#include <algorithm>
#include <map>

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
    std::map<MenuState, Vec2> spots;
    std::vector<std::string> overlays;
};

void Read(const ContentNode& node, Room& room)
{
    for (const auto& [name, spot] : node["screens"].Members()) {
        const std::optional<MenuState> screen = MemberNamed<MenuState>(name);
        if (!screen)
            spot.Fail("no such screen");
        room.spots[*screen] = spot.As<Vec2>();
    }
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

std::optional<Vec2> SongToastSpot(Vec2 layoutSpot)
{
    const GameManager* hub = GameManager::instance;
    if (!hub)
        return layoutSpot;
    // Half covered, the screen is on its way somewhere else.
    const bool covered = hub->transition || (hub->panel && hub->panel->screenBlock->alpha > 0.5f);
    const bool guided = hub->tutorialManager && hub->tutorialManager->isOpen;
    const auto overlaid = [hub](const std::string& name) {
        return hub->panel && ShowsSomething(hub->panel->Panel(name));
    };
    const auto spot = room->spots.find(hub->MState);
    if (covered || guided || spot == room->spots.end() || std::ranges::any_of(room->overlays, overlaid))
        return std::nullopt;
    return spot->second;
}

void SongToast::Created()
{
    twSong = ui::Load("shell/song_toast");
    layoutSpot = twSong->position;
    // A misspelt layer fails at launch, and not when the first song starts.
    if (const GameManager* hub = GameManager::instance; hub && hub->panel)
        for (const std::string& name : room->overlays)
            hub->panel->Panel(name);
    twSong->DestroyWith(*this);
    pivot = twSong->Get("Pivot");
    title = twSong->Get<ui::Label>("SongTitle");
    artist = twSong->Get<ui::Label>("SongArtist");
    // A player's own song is named by its file's tag, which may hold anything.
    title->style.markup = artist->style.markup = false;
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
    const std::optional<Vec2> spot = SongToastSpot(layoutSpot);
    roomySeconds = spot ? roomySeconds + Time::RealDelta() : 0;
    if (waitingForRoom && roomySeconds >= settledSeconds)
        SlideIn(*spot);
    else if (standing && (!spot || *spot != twSong->position))
        Leave();
}

void SongToast::SlideIn(Vec2 spot)
{
    waitingForRoom = false;
    standing = true;
    twSong->position = spot;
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
