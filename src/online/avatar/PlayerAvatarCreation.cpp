/*
 * Runs the screen on which a new player picks an avatar and a name, and keeps them there until the
 * trimmed name is not empty. Created builds the layout and ties Show to the menu state; Proceed
 * either asks for a name or stores it, leaves and saves. The hosted editor writes each choice into
 * the account's avatar at once, so Proceed only has to copy it from there into the player record.
 */
#include "online/avatar/PlayerAvatarCreation.h"

#include "data/GlobalUserData.h"
#include "data/HarluneUtil.h"
#include "engine/scene/Object.h"
#include "engine/ui/Widgets.h"
#include "hub/GameManager.h"
#include "online/avatar/SelectAvatarPartMenu.h"
#include "online/social/SocialMenuManager.h"
#include "ui/audio/SoundSFX.h"
#include "ui/notification/Phrasebook.h"
#include "ui/panels/PanelManager.h"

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

// Said over the field itself: a toast at the top would cover the avatar's tabs.
void PlayerAvatarCreation::AskForName()
{
    constexpr float shownSeconds = 3.5f;
    auto& caption = twPanel->Get<ui::Label>("GamertagCaption");
    caption.SetText(Translated("Gamertag name is required !"));
    caption.color = ui::NamedPaint("red");
    // Drops the reset still pending from an earlier press. Pressed at 0 and again at 2 seconds,
    // the caption stays red until 5.5; without this the first reset would end it at 3.5.
    Routines::KillOwnedBy(*this);
    Routines::After(shownSeconds,
                    [&caption] {
                        caption.SetText(Translated("Gamertag"));
                        caption.color = ui::NamedPaint("cyan");
                    },
                    {.owner = this, .tag = {}, .time = TimeBase::Real});
}

void PlayerAvatarCreation::Proceed()
{
    GameManager& hub = Hub();
    const std::string name = HarluneUtil::TrimmedName(textfield->Value());
    if (name.empty()) {
        AskForName();
        SoundSFX::PlayAlertSFXButton();
        return;
    }
    AccountManager& account = hub.socialMenuManager->accountManager;
    // Name and avatar must be in the record before SaveGame below.
    hub.userData->data.username = name;
    account.SetAccountName(name);
    hub.userData->data.SetAvatarData(account.avatarData);
    Hide();
    hub.Transition(MenuState::Menu);
    hub.SaveGame(false);
}

} // namespace torvask
