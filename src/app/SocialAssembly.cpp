#include "app/SocialAssembly.h"

#include "data/GlobalUserData.h"
#include "engine/scene/Object.h"
#include "hub/GameManager.h"
#include "hub/MenuDock.h"
#include "online/avatar/AvatarManager.h"
#include "online/avatar/AvatarPreview.h"
#include "online/avatar/PlayerAvatarCreation.h"
#include "online/backend/BackendManager.h"
#include "online/services/GameServicesManager.h"
#include "online/social/ProfileMenu.h"
#include "online/social/SocialFriendlistManager.h"
#include "online/social/SocialMenuManager.h"

namespace torvask {

void AddSocial(GameManager& hub)
{
    auto& social = hub.GetObject().Add<SocialMenuManager>();
    hub.socialMenuManager = social;
    social.playerAvatarCreation = hub.GetObject().Add<PlayerAvatarCreation>();
    hub.portraits.showPlayerIn = [&social](ui::Widget& avatar) { social.ShowPlayerIn(avatar); };
    hub.portraits.showStrangerIn = [](ui::Widget& avatar) {
        AvatarPreview(avatar).UpdateAvatarPreview(AvatarManager::Get().RandomAvatarData());
    };
    // The pages are made after the menu, whose account they show.
    social.profileMenu = hub.GetObject().Add<ProfileMenu>();
    social.friendlistManager = hub.GetObject().Add<SocialFriendlistManager>();
    MenuDock::Add({.layout = "online/dock_social", .order = 13, .open = [&social] { social.Open(); }});
    hub.userData->links.mirrorAccount = [&social](const AccountData& account, const AvatarData& avatar) {
        social.accountManager = {account, avatar};
    };
    hub.gameService.unlockAchievement = [](const std::string& id) { GameServicesManager::UnlockAchievement(id); };
    // Every finished drift run goes to its district's board, whether or not it beats the best: the back end keeps
    // the best.
    hub.userData->links.reports.sendHighscore = [&hub](const std::string& key, int score) {
        if (hub.userData->links.cloudReachable && hub.userData->links.cloudReachable())
            hub.backend->SendHighscore(key, score);
    };
}

} // namespace torvask
