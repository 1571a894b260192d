/*
 * Ties the pause menu's buttons to the hub and registers how the pause menu and photo mode answer
 * the back key. Most requests go straight to the hub. Leaving a clash takes a detour through a
 * prompt, whose answer comes back to SurrenderClash or Cancel.
 */
#include "shell/pause/PauseMenuManager.h"

#include "engine/ui/Widgets.h"
#include "hub/GameManager.h"
#include "shell/settings/SettingsManager.h"
#include "ui/notification/NotificationManager.h"
#include "ui/panels/PanelManager.h"

namespace torvask {

void PauseMenuManager::Created()
{
    const ui::Widget& screen = ui::Load("shell/pause", *Hub().panel->twPauseMenu);
    screen.OnClick("Resume", [this] { Resume(); });
    screen.OnClick("ReloadLevel", [this] { ReloadLevel(); });
    screen.OnClick("OpenPhotoMode", [this] { OpenPhotoMode(); });
    screen.OnClick("OpenPauseSetting", [this] { OpenPauseSetting(); });
    screen.OnClick("BackToHome", [this] { BackToHome(); });
    // The two handlers are the answers to the prompt that BackToHome raises: the first for going
    // ahead, the second for backing out.
    Hub().notification->OnProceed(
        PromptType::ClashRace, [this] { SurrenderClash(); }, [this] { Cancel(); });

    // On a desktop the key that paused the race also leads back into it: out of the settings or photo mode over the
    // pause menu first, then as the Resume button does.
    Hub().screens.Add(Screen{.state = MenuState::Pause,
                             .back =
                                 [this] {
                                     GameManager& hub = Hub();
                                     // The pause state alone is not enough: unless the game itself
                                     // is paused, there is no race to resume and the key leads to
                                     // the menu.
                                     if (hub.GState != GameState::Pause)
                                         return BackKey::ToMenu;
                                     if (hub.pauseSettingOpen)
                                         hub.ClosePauseSettingMenu();
                                     else // a frame on, or the race would see this same key press as a new pause
                                         Routines::After(0, [this] { Resume(); },
                                                         {.owner = this, .time = TimeBase::Real});
                                     return BackKey::Kept;
                                 },
                             .wayBack = false,
                             .stopsTime = true});
    Hub().screens.Add(Screen{.state = MenuState::RacePhotoMode, .back = [this] {
                                 ClosePhotoMode();
                                 return BackKey::Kept;
                             }});
}

void PauseMenuManager::Resume()
{
    Hub().ResumeGame();
}

void PauseMenuManager::BackToHome()
{
    GameManager& hub = Hub();
    if (!hub.map.clashing())
        return hub.BackHome();
    // The type is set before the prompt, so that the answer reaches the handlers registered for
    // ClashRace.
    hub.notification->type = PromptType::ClashRace;
    hub.notification->PromptNotification("Are you sure to quit the clash? you will be deemed to have lost the race");
}

void PauseMenuManager::SurrenderClash()
{
    GameManager& hub = Hub();
    // The clash is given up before the way back to the map starts, so the map is entered with the
    // loss already settled.
    hub.map.surrenderClash();
    hub.CheckMenuState(MenuState::Pause);
    hub.BackToWorldmap(RewardRaceState::None);
}

void PauseMenuManager::Cancel()
{
    Hub().CheckMenuState(MenuState::Pause);
}

void PauseMenuManager::ReloadLevel()
{
    Hub().ReloadLevel();
}

void PauseMenuManager::OpenPauseSetting()
{
    // The settings are initialised before their panel is opened over the pause menu.
    settings->Init();
    Hub().OpenPauseSettingMenu();
}

void PauseMenuManager::OpenPhotoMode()
{
    // During a wipe the transition would be dropped while the photo mode still opened, leaving the
    // two out of step. ClosePhotoMode checks for the same reason. Both callbacks must have been
    // set, as calling an empty std::function throws.
    if (Hub().transition)
        return;
    Hub().Transition(MenuState::RacePhotoMode);
    openPhotoMode();
}

void PauseMenuManager::ClosePhotoMode()
{
    if (Hub().transition)
        return;
    closePhotoMode();
    Hub().Transition(MenuState::Pause);
}

} // namespace torvask
