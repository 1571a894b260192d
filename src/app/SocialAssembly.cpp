#include "app/SocialAssembly.h"

#include "data/GlobalUserData.h"
#include "engine/scene/Object.h"
#include "online/avatar/PlayerAvatarCreation.h"
#include "online/social/SocialMenuManager.h"
#include "shell/hub/GameManager.h"

namespace torvask {

void AddSocial(GameManager& hub)
{
    auto& social = hub.GetObject().Add<SocialMenuManager>();
    hub.socialMenuManager = social;
    social.playerAvatarCreation = hub.GetObject().Add<PlayerAvatarCreation>();
    hub.userData->links.mirrorAccount = [&social](const AccountData& account, const AvatarData& avatar) {
        social.accountManager = {account, avatar};
    };
}

} // namespace torvask
