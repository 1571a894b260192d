// The social menu: the signed-in account, its avatar, the friend list and the profile pages, and the way to them
// from the main menu.
#pragma once

#include "data/AccountData.h"
#include "engine/scene/Component.h"
#include "hub/GameStates.h"
#include "online/avatar/AvatarPreview.h"
#include "online/avatar/AvatarRecord.h"
#include "online/social/FriendData.h"

#include <functional>

namespace torvask {

class AvatarManager;
class PlayerAvatarCreation;
class ProfileMenu;
class SocialFriendlistManager;

/// Mirrors the player record, whenever that is loaded or reset.
struct AccountManager {
    AccountData accountData;
    AvatarData avatarData;

    void SetAccountName(const std::string& name);
    void SetAvatarPartData(const std::string& partName, AvatarType type) { PartOf(avatarData, type) = partName; }
};

/// What the friend list asks of the parking lot under it, which its own folder builds and fills these in with. Each
/// may be empty; the friend list shows the buttons that lead to one only when it is set.
struct ParkingLotHooks {
    /// Removes every parked car (a page is about to be filled).
    std::function<void()> flushList;
    /// Parks that friend's current car at spot 0 to 4.
    std::function<void(const FriendData& entry, int spot)> generate;
    /// The selected friend is now at that spot.
    std::function<void(int spot)> select;
    /// Shows that friend's car and garage (the friend list has moved to `SocialGarage` and set the page's frame).
    std::function<void(const FriendData& entry)> visitGarage;
    /// The orbit view of the selected spot's car.
    std::function<void()> showOrbit;
    /// The player's own garage comes back (the social start page opens).
    std::function<void()> restoreOwnGarage;
};

class SocialMenuManager : public Component {
public:
    SocialMenuManager();

    AccountManager accountManager;
    const AvatarManager& avatarManager;
    Handle<PlayerAvatarCreation> playerAvatarCreation;
    Handle<SocialFriendlistManager> friendlistManager;
    Handle<ProfileMenu> profileMenu;
    ParkingLotHooks parkingLot;

    /// The main menu's button: the social start page, once logged in to the back end ("Connection Failure !" when
    /// that fails).
    void Open();
    /// Asks for the friend list, and builds its first page when it arrives.
    void Init();
    /// Back to the main menu; the list is built again at the next visit.
    void Close();

    /// Binds the tabs of a page of the menu (the player, the friends) and its way back.
    void BindPageTabs(const ui::Widget& page, MenuState own);

    /// From the next change of screen on, that widget of the style "avatar" shows the player. It must live on the hub.
    void ShowPlayerIn(ui::Widget& avatar) { portraits.emplace_back(avatar); }

    void Created() override;

private:
    void RedrawPortraits();

    std::vector<AvatarPreview> portraits;
};

} // namespace torvask
