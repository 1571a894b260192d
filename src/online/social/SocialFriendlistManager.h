// The friend list: friends and requests in pages of five, the selected one's card with what can be done with it,
// and the panel that asks a new friend by user name or player id.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"
#include "online/avatar/AvatarPreview.h"
#include "online/social/FriendData.h"

#include <optional>
#include <string>
#include <vector>

namespace torvask {

/// The page arithmetic of the list: five entries a page, pages counted from 1.
namespace FriendPages {
inline constexpr int slots = 5;
/// One a started group of five, at least 1.
int Count(int entries);
} // namespace FriendPages

/// What the add-friend field asks for: the text without "#" and surrounding blanks; none when anything but the
/// letters a-z, A-Z and the digits 0-9 is left.
std::optional<std::string> FriendQuery(std::string_view typed);

enum class FriendlistItemState { Idle, Animate };

/// One slot of a page.
class FriendlistItem {
public:
    explicit FriendlistItem(ui::Widget& slot);

    void Init(const FriendData& entry);
    void ResetView();
    void Select();
    void Deactivate();

    FriendlistItemState state = FriendlistItemState::Idle;

private:
    void Show(FriendlistItemState next);

    ui::Widget* slot;
    Vec2 start;
};

/// The selected entry's card.
class FriendlistInfo {
public:
    explicit FriendlistInfo(ui::Widget& card);

    void Init(const FriendData& entry);
    void ResetView();

    FriendData data;

private:
    ui::Widget* card;
    AvatarPreview avatarPreview;
};

class SocialFriendlistManager : public Component {
public:
    int indexData = 0;
    int UIIndex = 0;
    int tabs = 1;
    int maxTabs = 1;
    static constexpr int initialMaxSlot = FriendPages::slots - 1;
    int maxSlot = initialMaxSlot;
    bool fade = false;
    bool generated = false;
    bool folded = false;
    bool addFriendOpen = false;

    /// Builds the first page; nothing while it is built.
    void Init();
    void ResetView();
    void Previous();
    void Next();

    void ButtonOpenPanelAddFriend();
    void ButtonExitPanelAddFriend();
    void ButtonAddFriend();
    void ButtonAcceptFriend();
    void ButtonRejectFriend();
    void ButtonDeleteFriend();
    void ButtonProfileInfo();
    void ButtonSocialGarage();
    void ButtonRefresh();
    void ButtonFoldFriendlist();
    void FoldFriendlist(bool fold);

    void Created() override;

private:
    const std::vector<FriendData>& List() const;
    const FriendData* Selected() const;
    /// Fills the slots from the entry `first` on, and parks their cars.
    void FillPage(int first);
    void ShowSelection();
    void ShowArrows();
    void PageFade();
    void ShowEmpty();

    ui::Widget* screen = nullptr;
    ui::Widget* pivotFriendlist = nullptr;
    Vec2 carrierHome{0};
    ui::Widget* addFriendPanel = nullptr;
    std::vector<FriendlistItem> friendList;
    std::optional<FriendlistInfo> friendlistInfo;
};

} // namespace torvask
