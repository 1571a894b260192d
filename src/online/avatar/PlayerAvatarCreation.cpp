#include "online/avatar/PlayerAvatarCreation.h"

#include "data/GlobalUserData.h"
#include "data/HarluneUtil.h"
#include "engine/scene/Object.h"
#include "engine/ui/Widgets.h"
#include "online/avatar/SelectAvatarPartMenu.h"
#include "online/social/SocialMenuManager.h"
#include "shell/audio/SoundSFX.h"
#include "shell/hub/GameManager.h"
#include "shell/notification/NotificationManager.h"
#include "shell/panels/PanelManager.h"

namespace torvask {

void PlayerAvatarCreation::Created()
{
    PanelManager& panel = *Hub().panel;
    twPanel = &ui::Load("online/avatar_creation", *panel.twAvatarCreation);
    selectAvatarMenu = GetObject().Add<SelectAvatarPartMenu>(twPanel->Get("AvatarEditor"));
    textfield = &twPanel->Get<ui::TextField>("NameField");
    twPanel->OnClick("Proceed", [this] { Proceed(); });
    panel.OnEnter(MenuState::AvatarCreation, [this] { Show(); });
    // A new player names themselves before anything else.
    Hub().screens.Add(Screen{.state = MenuState::AvatarCreation, .wayBack = false});
}

void PlayerAvatarCreation::Show()
{
    textfield->SetValue("");
    selectAvatarMenu->OpenAvatarChoose();
    twPanel->PlayForward();
}

void PlayerAvatarCreation::Hide()
{
    twPanel->PlayReverse();
}

void PlayerAvatarCreation::Proceed()
{
    GameManager& hub = Hub();
    const std::string name = HarluneUtil::TrimmedName(textfield->Value());
    if (name.empty()) {
        hub.notification->AlertNotification("Gamertag name is required !");
        SoundSFX::PlayAlertSFXButton();
        return;
    }
    AccountManager& account = hub.socialMenuManager->accountManager;
    hub.userData->data.username = name;
    account.SetAccountName(name);
    hub.userData->data.SetAvatarData(account.avatarData);
    Hide();
    hub.Transition(MenuState::Menu);
    hub.SaveGame(false);
}

} // namespace torvask
