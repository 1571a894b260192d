// The pages of the social menu that show a player: the social start page (the player's avatar, account, id and
// gamer tag, and the overall index of the car), its frame in a friend's garage, and the detailed profile of the
// player or of a friend.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"
#include "hub/GameStates.h"
#include "online/avatar/AvatarPreview.h"
#include "online/social/FriendData.h"

#include <optional>

namespace torvask {

class SelectAvatarPartMenu;

class ProfileMenu : public Component {
public:
    /// The page the detailed profile was opened from.
    MenuState state = MenuState::SocialAvatar;
    /// The avatar editor is open over the page.
    bool lockRotation = false;

    /// The social start page for `SocialAvatar`; for any other state only its back button.
    void Init(MenuState from);
    /// The player's own detailed page.
    void ShowProfile();
    void ShowFriendProfile(const FriendData& entry);
    void CloseProfile();
    void CloseSocialGarage();
    /// The gamer-tag edit's confirm button.
    void UpdateProfile();
    void SetAvatarProfileOverview(const AvatarData& avatar);
    void SetAvatarProfileDetails(const AvatarData& avatar);
    void ToggleLock(bool value) { lockRotation = value; }
    /// The avatar editor slides in over the social page, and out again.
    void OpenAvatarEditor();
    void CloseAvatarEditor();
    bool isLoggedIn() const;

    void Created() override;

private:
    void WriteAccount();
    void ShowDetails(const std::string& name, int level, const std::string& streetCred, int follower, int winRate,
                     int drift, const std::string& gang, const std::string& car);

    ui::Widget* page = nullptr;
    ui::Widget* details = nullptr;
    std::optional<AvatarPreview> avatarPreviewOverview;
    std::optional<AvatarPreview> avatarPreviewDetail;
    Handle<SelectAvatarPartMenu> avatarEditor;
};

} // namespace torvask
