/*
 * Fills the hub with the settings, pause, photo-mode and service components, and joins the pause
 * menu to photo mode through callbacks. Applying the saved graphics waits for the component's
 * Created, because AddSettings runs while the hub is still being put together. The home scene's
 * cameras are joined up separately, as they are rebuilt at each load while the hub stays.
 */
#include "app/SettingsAssembly.h"

#include "data/GlobalUserData.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "garage/display/VehicleContainer.h"
#include "garage/lobby/GarageRoom.h"
#include "hub/GameManager.h"
#include "race/photo/RacePhotoMode.h"
#include "shell/pause/PauseMenuManager.h"
#include "shell/services/FeedbackManager.h"
#include "shell/settings/FogDistanceManager.h"
#include "shell/settings/GraphicQuality.h"
#include "shell/settings/SettingsManager.h"
#include "ui/panels/CameraManager.h"
#include "ui/panels/PanelManager.h"
#include "ui/services/InAppReview.h"
#include "ui/services/Reminders.h"

namespace torvask {
namespace {

/// The settings' sheet takes the left of the screen, and the lobby's car moves aside to show what a change does.
void KeepCarInView(MenuState state)
{
    constexpr Vec2 besideTheSheet(0.56f, 0);
    // Each state other than Settings resets the shift, so the car moves back whichever way the
    // player leaves the sheet.
    if (const VehicleContainer* cars = Hub().vehicleContainer)
        cars->containerMenu->Get<GarageRoom>()->lensShift = state == MenuState::Settings ? besideTheSheet : Vec2();
}

/// Joins in once the record is loaded and the panels exist.
class SavedGraphics : public Component {
    void Created() override
    {
        const GameManager& hub = Hub();
        ApplyGraphicTier(hub.userData->data.graphic);
        ApplyPostFXTier(hub.userData->data.postFX);
        hub.panel->OnEveryState(FogDistanceManager::ToggleFog);
        hub.panel->OnEveryState(KeepCarInView);
    }
};

} // namespace

void AddSettings(GameManager& hub)
{
    Object& object = hub.GetObject();
    object.Add<SavedGraphics>();
    // The hub and the pause menu each get their own manager; the shell's fillSettings reaches only
    // this one.
    hub.settingsManager = object.Add<SettingsManager>(true);
    hub.pauseMenuManager = object.Add<PauseMenuManager>();
    hub.pauseMenuManager->settings = object.Add<SettingsManager>(false);
    RacePhotoMode& photoMode = object.Add<RacePhotoMode>();
    hub.pauseMenuManager->openPhotoMode = [&photoMode] { photoMode.Open(); };
    hub.pauseMenuManager->closePhotoMode = [&photoMode] { photoMode.Close(); };
    photoMode.leave = [&hub] { hub.pauseMenuManager->ClosePhotoMode(); };

    hub.feedback = object.Add<FeedbackManager>();
    hub.inAppReview = object.Add<InAppReview>();
    object.Add<MobileNotification>();
    hub.pushNotificationManager = object.Add<PushNotificationManager>();
}

void AddHomeGraphics(const CameraManager& cameras)
{
    // Each rig needs a camera in its tree by now, so BuildHome calls this after the garage rooms
    // are built.
    for (const Object* rig : {cameras.menuCamera, cameras.garageCamera})
        FollowGraphicSettings(*rig->GetInChildren<Camera>(), "room");
}

} // namespace torvask
