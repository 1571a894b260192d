/*
 * Connects the photo screen's controls to the photo camera. Created binds the switches to the
 * member flags, Open prepares the camera and copies those flags to it, and Close hands the view
 * back to the race. After each shot, Announce shows whether a file was saved.
 */
#include "race/photo/RacePhotoMode.h"

#include "engine/scene/Object.h"
#include "engine/ui/Widgets.h"
#include "race/RaceContext.h"
#include "race/driving/PlayerHandler.h"
#include "race/photo/PhotoCamera.h"
#include "race/photo/SocialSharing.h"
#include "ui/panels/PanelManager.h"

namespace torvask {
namespace {

constexpr float noticeSeconds = 7;

const Tuning<ShareSettings> shareSettings("data/race/photo_sharing.json");

} // namespace

void RacePhotoMode::Created()
{
    screen = &ui::Load("race/photo_mode", *Hub().panel->twRacePhotoMode);
    screen->OnClick("ClosePhotoMode", [this] { leave(); });
    // The callbacks use the camera, which is empty until Open has run.
    controls.AddChoice(screen->Get("Modes"), state, [this] { ToggleAction(state); });
    const auto effect = [this](std::string_view name, bool& flag) {
        controls.AddSwitch(screen->Get<ui::Toggle>(name), flag, [this] { ApplyEffects(); });
    };
    effect("ToggleBloom", bloom);
    effect("ToggleBlur", blur);
    effect("ToggleGlitch", glitch);
    controls.AddSwitch(screen->Get<ui::Toggle>("ToggleBlink"), blink, [this] { camera->ToggleBlinkHeadlight(blink); });
    AddSharing();
}

void RacePhotoMode::AddSharing()
{
    auto& sharing = GetObject().Add<SocialSharing>();
    sharing.settings = *shareSettings;
    sharing.panels = {screen->Get("Controls"), Hub().panel->twFPS->Get("FrameRate")};
    sharing.onTaken = std::bind_front(&RacePhotoMode::Announce, this);
    screen->OnClick("Share", [&sharing] { sharing.Share(); });
}

void RacePhotoMode::Open()
{
    if (!camera)
        camera = PhotoCamera::Spawn();
    // Reset comes before the mode and effects are applied, and the camera is switched on last,
    // when everything is in place. Refresh follows ToggleAction because that call changes state
    // from code, and the mode buttons must show it.
    camera->Reset();
    ToggleAction(PhotoModeState::RotatingX);
    ApplyEffects();
    controls.Refresh();
    screen->Get("ToggleBlink").SetActive(Hub().playerHandler->lightBlinker);
    screen->Get("Notice").SetShown(false);
    camera->ToggleCam(true);
}

void RacePhotoMode::Close()
{
    camera->Reset();
}

void RacePhotoMode::ToggleAction(PhotoModeState mode)
{
    CameraController& gestures = *camera->camController;
    gestures.state = state = mode;
    // The locks and state are set before Init is called on the gestures.
    gestures.lockX = mode == PhotoModeState::RotatingX;
    gestures.lockY = mode == PhotoModeState::RotatingY;
    gestures.Init();

    std::size_t index = 0;
    // Hints are matched by position, so the children must follow the order of PhotoModeState:
    // value 1 shows the second child.
    for (const auto& hint : screen->Get("Hints").Children())
        hint->SetActive(index++ == static_cast<std::size_t>(mode));
}

void RacePhotoMode::ApplyEffects() const
{
    camera->ToggleCamBloom(bloom);
    camera->ToggleCamBlur(blur);
    camera->ToggleCamGlitch(glitch);
}

// The shared toasts run on game time, which stands still here.
void RacePhotoMode::Announce(const std::optional<std::string>& file)
{
    ui::Widget& notice = screen->Get("Notice");
    notice.Get("Saved").SetActive(file.has_value());
    notice.Get("NotSaved").SetActive(!file);
    notice.Get<ui::Label>("PhotoFile").SetText(file.value_or(""));
    notice.PlayForward();
    // Without this, the timer of an earlier photo would hide the new notice too soon. With photos
    // at 0 and 5 seconds, the notice closes at 12, not 7.
    noticeTimer.Kill();
    noticeTimer =
        Routines::After(noticeSeconds, [&notice] { notice.PlayReverse(); }, {.owner = this, .time = TimeBase::Real});
}

} // namespace torvask
