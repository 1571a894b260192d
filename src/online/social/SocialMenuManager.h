// The signed-in account, and the way to its avatar: the catalogue, the creation screen and the player's portraits.
#pragma once

#include "data/AccountData.h"
#include "engine/scene/Component.h"
#include "online/avatar/AvatarPreview.h"
#include "online/avatar/AvatarRecord.h"

namespace torvask {

class AvatarManager;
class PlayerAvatarCreation;

/// Mirrors the player record, whenever that is loaded or reset.
struct AccountManager {
    AccountData accountData;
    AvatarData avatarData;

    void SetAccountName(const std::string& name) { accountData.accountUsername = name; }
    void SetAvatarPartData(const std::string& partName, AvatarType type) { PartOf(avatarData, type) = partName; }
};

class SocialMenuManager : public Component {
public:
    SocialMenuManager();

    AccountManager accountManager;
    const AvatarManager& avatarManager;
    Handle<PlayerAvatarCreation> playerAvatarCreation;

    /// From the next change of screen on, that widget of the style "avatar" shows the player. It must live on the hub.
    void ShowPlayerIn(ui::Widget& avatar) { portraits.emplace_back(avatar); }

    void Created() override;

private:
    void RedrawPortraits();

    std::vector<AvatarPreview> portraits;
};

} // namespace torvask
