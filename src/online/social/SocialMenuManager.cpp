#include "online/social/SocialMenuManager.h"

#include "online/avatar/AvatarManager.h"
#include "shell/hub/GameManager.h"
#include "shell/panels/PanelManager.h"

namespace torvask {

SocialMenuManager::SocialMenuManager() : avatarManager(AvatarManager::Get()) {}

void SocialMenuManager::Created()
{
    Hub().panel->OnEveryState([this](MenuState) { RedrawPortraits(); });
}

void SocialMenuManager::RedrawPortraits()
{
    for (AvatarPreview& portrait : portraits)
        portrait.UpdateAvatarPreview(accountManager.avatarData);
}

} // namespace torvask
