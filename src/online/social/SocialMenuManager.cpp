/*
 * Leads from the main menu into the social pages and back, and keeps the player's portraits
 * current. Opening waits for a login, then prepares the profile page, changes the screen and asks
 * for the friend list, whose first page is built when the reply comes. Closing marks that list as
 * not built, so the next visit fills it afresh.
 */
#include "online/social/SocialMenuManager.h"

#include "engine/ui/Widgets.h"
#include "hub/GameManager.h"
#include "hub/ScreenRegistry.h"
#include "online/avatar/AvatarManager.h"
#include "online/backend/BackendManager.h"
#include "online/social/ProfileMenu.h"
#include "online/social/SocialFriendlistManager.h"
#include "ui/audio/SoundSFX.h"
#include "ui/panels/PanelManager.h"

namespace torvask {

void AccountManager::SetAccountName(const std::string& name)
{
    // The local record changes even when there is no hub or back end yet; the back end hears of it
    // only when both exist.
    accountData.accountUsername = name;
    if (GameManager::instance && Hub().backend)
        Hub().backend->SetDisplayNameForUser(name);
}

SocialMenuManager::SocialMenuManager() : avatarManager(AvatarManager::Get()) {}

void SocialMenuManager::Created()
{
    GameManager& hub = *GameManager::instance;
    hub.panel->OnEveryState([this](MenuState) { RedrawPortraits(); });
    for (const MenuState state : {MenuState::SocialAvatar, MenuState::SocialFriendlist})
        hub.screens.Add(Screen{.state = state, .back = [this] {
                                   // The back key takes the same way out as the page's Close
                                   // button, so the friend list is marked for rebuilding either
                                   // way.
                                   Close();
                                   return BackKey::Kept;
                               }});
}

void SocialMenuManager::BindPageTabs(const ui::Widget& page, MenuState own)
{
    // Each page shows its own tab lit, whichever was tapped to leave it.
    Hub().panel->OnEnter(own, [&page, own] {
        page.Get<ui::Toggle>(own == MenuState::SocialAvatar ? "ShowSocialAvatar" : "ShowSocialFriendlist").SetOn(true);
    });
    page.OnClick("ShowSocialAvatar", [this] {
        SoundSFX::PlayNavSFX();
        profileMenu->Init(MenuState::SocialAvatar);
        // The hook may be unset, and calling an empty std::function throws.
        if (parkingLot.restoreOwnGarage)
            parkingLot.restoreOwnGarage();
        Hub().Transition(MenuState::SocialAvatar);
    });
    page.OnClick("ShowSocialFriendlist", [] {
        SoundSFX::PlayNavSFX();
        Hub().Transition(MenuState::SocialFriendlist);
    });
    page.OnClick("Close", [this] { Close(); });
}

void SocialMenuManager::Open()
{
    GameManager& hub = Hub();
    // A tap while a screen change is running does nothing, not even a sound.
    if (hub.transition)
        return;
    SoundSFX::PlaySFXButton();
    hub.backend->LoginFirst([this] {
        GameManager& hub = Hub();
        if (parkingLot.restoreOwnGarage)
            parkingLot.restoreOwnGarage();
        profileMenu->Init(MenuState::SocialAvatar);
        hub.Transition(MenuState::SocialAvatar);
        Init();
    });
}

void SocialMenuManager::Init()
{
    Hub().backend->GetFriendList([this] { friendlistManager->Init(); }, {});
}

void SocialMenuManager::Close()
{
    // The list's Init does nothing while this flag is set; left true, the next visit would keep
    // the old page.
    friendlistManager->generated = false;
    SoundSFX::PlayCancelSFXButton();
    Hub().Transition(MenuState::Menu);
}

void SocialMenuManager::RedrawPortraits()
{
    for (AvatarPreview& portrait : portraits)
        portrait.UpdateAvatarPreview(accountManager.avatarData);
}

} // namespace torvask
