#include "shell/audio/SongToast.h"

#include "engine/ui/Label.h"
#include "engine/ui/Ui.h"
#include "shell/hub/GameManager.h"

namespace torvask {
namespace {

constexpr std::string_view hideTimer = "BGM";
constexpr float delaySeconds = 1.25f;
constexpr float slideSeconds = 0.3f;
constexpr float shownSeconds = 2.5f;
constexpr float slideDistance = 500;

} // namespace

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
    Tweens::Sequence(*this).AppendInterval(delaySeconds).OnComplete([this] { SlideIn(); });
}

void SongToast::SlideIn()
{
    // The consent fills the screen at every width, and the toast would lie over its text.
    if (GameManager::instance && Hub().MState == MenuState::Policy)
        return;
    title->SetText(nextTitle);
    artist->SetText(nextArtist);
    twSong->PlayForward();
    // Real time from here on: a pause must not leave it standing over the pause menu.
    pivot->position = {-slideDistance, 0};
    pivot->TweenPosition({0, 0}, slideSeconds).SetRealTime();
    Tweens::Sequence(*this).AppendInterval(shownSeconds).SetId(hideTimer).SetRealTime().OnComplete([this] {
        twSong->PlayReverse();
    });
}

} // namespace torvask
