/*
 * Runs the friend list: a page of slots, an info card for the selected entry, and the buttons that
 * act on that entry. The entries stay with the back end and are read afresh through List(); this
 * class keeps only positions, with `indexData` counting through the whole list, `UIIndex` through
 * the slots of the page, and `tabs` giving the page from 1. Next and Previous move these together,
 * and ShowSelection then redraws. `generated` tells that a list with entries is on show: Init does
 * nothing while it is set, so ButtonRefresh clears it before asking for the list again.
 */
#include "online/social/SocialFriendlistManager.h"

#include "data/Catalogue.h"
#include "data/HarluneUtil.h"
#include "engine/core/Log.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Widgets.h"
#include "hub/GameManager.h"
#include "online/backend/BackendManager.h"
#include "online/social/ProfileMenu.h"
#include "online/social/SocialMenuManager.h"
#include "ui/audio/SoundSFX.h"
#include "ui/notification/NotificationManager.h"
#include "ui/panels/PanelManager.h"

#include <fmt/format.h>

namespace torvask {

namespace {

constexpr float selectedShift = 14;
constexpr float selectedScale = 1.1f;
constexpr float animateSeconds = 0.1f;
constexpr float overallSeconds = 0.25f;
constexpr const char* animateTag = "animate";

SocialMenuManager& Social()
{
    return *Hub().socialMenuManager;
}

/// A label that shows another player's text as it stands, markup and all.
ui::Label& PlainLabel(const ui::Widget& parent, std::string_view path)
{
    auto& label = parent.Get<ui::Label>(path);
    label.style.markup = false;
    return label;
}

} // namespace

int FriendPages::Count(int entries)
{
    // Rounds up, and gives at least one page so that an empty list still reads 1/1. With ten
    // slots, 21 entries give (21 + 9) / 10 = 3 pages and 20 give 29 / 10 = 2.
    return std::max(1, (entries + slots - 1) / slots);
}

std::optional<std::string> FriendQuery(std::string_view typed)
{
    std::string text;
    // Ids are shown with a leading '#', so one typed as it is shown must work too: "#AB12" asks
    // for "AB12".
    for (const char c : typed)
        if (c != '#')
            text += c;
    text = HarluneUtil::TrimmedName(text);
    // Letters and digits of ASCII only, so "A_1" or an accented letter gives nullopt. An empty
    // text passes the test and comes back as an empty query, not as nullopt.
    const bool plain = std::ranges::all_of(
        text, [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); });
    if (!plain)
        return std::nullopt;
    return text;
}

// The slot's present position is taken as its resting place, so the item must be built before
// anything has moved the slot.
FriendlistItem::FriendlistItem(ui::Widget& slot) : slot(&slot), start(slot.position)
{
    PlainLabel(slot, "Entry");
}

void FriendlistItem::Init(const FriendData& entry)
{
    slot->Get<ui::Label>("Entry").SetText(
        fmt::format("{} lvl: {}", ShownName(entry.friendUsername), static_cast<long long>(entry.friendLevel) + 1));
    slot->Get("Relation").SetActive(entry.Relation() == "Requester");
    // A refilled slot starts unselected. Whoever fills a page therefore has to call Select
    // afterwards, as Init and ShowSelection do.
    Deactivate();
}

void FriendlistItem::ResetView()
{
    slot->Get<ui::Label>("Entry").SetText("-");
    slot->Get("Relation").SetActive(false);
    Deactivate();
}

void FriendlistItem::Select()
{
    Show(FriendlistItemState::Animate);
}

void FriendlistItem::Deactivate()
{
    Show(FriendlistItemState::Idle);
}

void FriendlistItem::Show(FriendlistItemState next)
{
    // Repeated calls cost nothing, and selecting a selected slot does not start its animation
    // again.
    if (state == next)
        return;
    state = next;
    const bool selected = next == FriendlistItemState::Animate;
    slot->Get("Pop").SetActive(selected);
    slot->Get<ui::Label>("Entry").color = ui::NamedPaint(selected ? "black" : "white");
    // Must come before the slot is placed: a tween still running would go on moving it after it
    // was put back. The tag limits this to the selection's own tweens.
    Tweens::Kill(*slot, animateTag);
    if (selected) {
        slot->TweenPosition({start.x + selectedShift, start.y}, animateSeconds).SetId(animateTag).SetRealTime();
        slot->TweenScale(selectedScale, animateSeconds).SetId(animateTag).SetRealTime();
    } else {
        // Deselecting jumps straight back; only selecting is animated. The exact values also keep
        // shifts from adding up over many selections.
        slot->position = start;
        slot->scale = Vec2(1);
    }
}

FriendlistInfo::FriendlistInfo(ui::Widget& card) : card(&card), avatarPreview(card.Get("Avatar"))
{
    for (const char* line : {"InfoName", "InfoLevel", "InfoReputation", "InfoFollower", "InfoGang", "PlayerId"})
        PlainLabel(card, line);
}

void FriendlistInfo::Init(const FriendData& entry)
{
    data = entry;
    // The relation decides what the card offers. "Request" shows Confirmation, "Requester" shows
    // AcceptRequest, and "Friend" shows SocialInteract together with reputation, followers and
    // gang. With any other relation none of these appear.
    const bool friends = entry.Relation() == "Friend";
    card->Get<ui::Label>("InfoName").Fill(ShownName(entry.friendUsername));
    card->Get<ui::Label>("InfoLevel").Fill(static_cast<long long>(entry.friendLevel) + 1);
    card->Get<ui::Label>("InfoReputation").Fill(entry.friendReputation);
    card->Get<ui::Label>("InfoFollower").Fill(entry.friendFollower);
    card->Get<ui::Label>("InfoGang")
        .Fill(entry.friendGangName.empty() ? std::string("--") : ShownName(entry.friendGangName));
    for (const char* line : {"InfoReputation", "InfoFollower", "InfoGang"})
        card->Get(line).SetActive(friends);
    card->Get<ui::Label>("PlayerId").SetText("ID : #" + ShownName(entry.friendId));
    avatarPreview.UpdateAvatarPreview(entry.Avatar());
    card->Get("Confirmation").SetActive(entry.Relation() == "Request");
    card->Get("AcceptRequest").SetActive(entry.Relation() == "Requester");
    card->Get("SocialInteract").SetActive(friends);

    auto& overall = card->Get<ui::Label>("OverallIndex");
    const float index = static_cast<float>(OverallIndexOf(entry.CarData()));
    // Moving quickly through the list starts one count after another on the same label; without
    // this the previous friend's count would write into the new one's.
    Tweens::Kill(overall);
    Tweens::Between(overall, 0.0f, index, overallSeconds, [&overall](float now) {
        overall.SetText(fmt::format("OVR\n{}", static_cast<int>(now)));
    }).SetRealTime();
}

void FriendlistInfo::ResetView()
{
    // Hides just the buttons, leaving the texts standing. It matters for an empty list, where Init
    // returns before it fills the card and nothing would be there to act on.
    for (const char* group : {"Confirmation", "AcceptRequest", "SocialInteract"})
        card->Get(group).SetActive(false);
}

void SocialFriendlistManager::Created()
{
    GameManager& hub = *GameManager::instance;
    // The widgets are looked up before any handler is bound, since the handlers and ShowEmpty use
    // them without testing for null.
    screen = &ui::Load("online/friendlist", *hub.panel->twSocialFriendlist);
    pivotFriendlist = &screen->Get("FriendlistCarrier");
    carrierHome = pivotFriendlist->position;
    addFriendPanel = &screen->Get("AddFriendPanel");
    for (int slot = 0; slot < FriendPages::slots; ++slot)
        friendList.emplace_back(screen->Get(fmt::format("Slot{}", slot)));
    friendlistInfo.emplace(screen->Get("Info"));
    friendlistInfo->ResetView();

    hub.socialMenuManager->BindPageTabs(*screen, MenuState::SocialFriendlist);
    screen->OnClick("Previous", [this] { Previous(); });
    screen->OnClick("Next", [this] { Next(); });
    screen->OnClick("ButtonOpenPanelAddFriend", [this] { ButtonOpenPanelAddFriend(); });
    screen->OnClick("ButtonExitPanelAddFriend", [this] { ButtonExitPanelAddFriend(); });
    screen->OnClick("ButtonAddFriend", [this] { ButtonAddFriend(); });
    screen->OnClick("ButtonAcceptFriend", [this] { ButtonAcceptFriend(); });
    screen->OnClick("ButtonRejectFriend", [this] { ButtonRejectFriend(); });
    screen->OnClick("ButtonDeleteFriend", [this] { ButtonDeleteFriend(); });
    screen->OnClick("ButtonProfileInfo", [this] { ButtonProfileInfo(); });
    screen->OnClick("ButtonSocialGarage", [this] { ButtonSocialGarage(); });
    screen->OnClick("ShowOrbitalCamView", [this] {
        // The parking lot's hooks may be unset, so each is tested before it is called.
        if (Social().parkingLot.showOrbit)
            Social().parkingLot.showOrbit();
    });
    screen->OnClick("ButtonRefresh", [this] { ButtonRefresh(); });
    screen->OnClick("ButtonFoldFriendlist", [this] { ButtonFoldFriendlist(); });
    auto& field = addFriendPanel->Get<ui::TextField>("InputField");
    field.onSubmit = [this] { ButtonAddFriend(); };

    // The add-friend panel takes the back key first.
    hub.screens.Add(Pane{.panel = "twSocialFriendlist", .over = MenuState::SocialFriendlist, .close = [this] {
                             if (!addFriendOpen)
                                 return false;
                             ButtonExitPanelAddFriend();
                             return true;
                         }});
    // The buttons that lead into the parking lot show once it is there.
    hub.panel->OnEnter(MenuState::SocialFriendlist, [this] {
        // Read on every entry, not once at creation, because the hooks may be filled in later.
        const ParkingLotHooks& lot = Social().parkingLot;
        screen->Get("ButtonSocialGarage").SetActive(static_cast<bool>(lot.visitGarage));
        screen->Get("ShowOrbitalCamView").SetActive(static_cast<bool>(lot.showOrbit));
        screen->Get("Backdrop").SetActive(!lot.generate);
        if (generated && lot.select)
            lot.select(UIIndex);
        // A list that was empty, or not yet built, is asked for again.
        if (!generated)
            Social().Init();
    });
    ShowEmpty();
}

const std::vector<FriendData>& SocialFriendlistManager::List() const
{
    return Hub().backend->listFriendData();
}

const FriendData* SocialFriendlistManager::Selected() const
{
    const std::vector<FriendData>& list = List();
    // The index can outlive the list it was made for, as the back end may deliver a shorter one;
    // callers get null then and do nothing. The pointer leads into the back end's own list, so it
    // must not be kept beyond a change of that list.
    if (indexData < 0 || indexData >= static_cast<int>(list.size()))
        return nullptr;
    return &list[static_cast<std::size_t>(indexData)];
}

void SocialFriendlistManager::FillPage(int first)
{
    const ParkingLotHooks& lot = Social().parkingLot;
    // The cars of the page before are cleared before new ones are generated for the same slots.
    if (lot.flushList)
        lot.flushList();
    const std::vector<FriendData>& list = List();
    for (int slot = 0; slot < FriendPages::slots; ++slot) {
        FriendlistItem& item = friendList[static_cast<std::size_t>(slot)];
        const int entry = first + slot;
        // The last page may be only partly filled: with ten slots and 21 entries, the third page
        // starts at 20, fills slot 0 and resets the other nine.
        if (entry >= static_cast<int>(list.size())) {
            item.ResetView();
            continue;
        }
        item.Init(list[static_cast<std::size_t>(entry)]);
        if (lot.generate)
            lot.generate(list[static_cast<std::size_t>(entry)], slot);
    }
}

void SocialFriendlistManager::ShowArrows()
{
    const int entries = static_cast<int>(List().size());
    // The arrows are only faded, not switched off. Next and Previous test the same limits
    // themselves.
    screen->Get("Previous").alpha = indexData > 0 ? 1.0f : 0.0f;
    screen->Get("Next").alpha = indexData + 1 < entries ? 1.0f : 0.0f;
    screen->Get<ui::Label>("TabsLabel").SetText(fmt::format("{}/{}", tabs, maxTabs));
}

void SocialFriendlistManager::ShowEmpty()
{
    const bool empty = List().empty();
    screen->Get("Empty").SetActive(empty);
    screen->Get("Info").SetActive(!empty);
}

void SocialFriendlistManager::Init()
{
    if (generated)
        return;
    indexData = 0;
    maxTabs = 1;
    UIIndex = 0;
    maxSlot = initialMaxSlot;
    tabs = 1;
    const std::vector<FriendData>& list = List();
    // The page is filled before the first slot is selected, since filling a slot deselects it.
    FillPage(0);
    maxTabs = FriendPages::Count(static_cast<int>(list.size()));
    ShowArrows();
    ShowEmpty();
    // An empty list leaves `generated` unset, so the next entry into the page asks for it again.
    if (list.empty())
        return;
    friendlistInfo->Init(list.front());
    friendList.front().Select();
    if (Social().parkingLot.select)
        Social().parkingLot.select(UIIndex);
    FoldFriendlist(false);
    generated = true;
}

void SocialFriendlistManager::ResetView()
{
    // Puts the positions back to the first entry. ButtonRefresh calls this before Init, because
    // the new list may be shorter than the one the positions were made for.
    indexData = 0;
    UIIndex = 0;
    maxSlot = initialMaxSlot;
    tabs = 1;
    friendlistInfo->ResetView();
    for (FriendlistItem& item : friendList)
        item.Deactivate();
    if (List().empty())
        return;
    friendlistInfo->Init(List().front());
    friendList.front().Select();
}

void SocialFriendlistManager::ShowSelection()
{
    for (FriendlistItem& item : friendList)
        item.Deactivate();
    // Card and slot are found by different counters, `indexData` and `UIIndex`, so both must have
    // been moved by the time this runs.
    if (const FriendData* entry = Selected())
        friendlistInfo->Init(*entry);
    friendList[static_cast<std::size_t>(UIIndex)].Select();
    if (Social().parkingLot.select)
        Social().parkingLot.select(UIIndex);
    ShowArrows();
    SoundSFX::PlayNavSFX();
}

void SocialFriendlistManager::PageFade()
{
    // Blocks Next and Previous until the fade is over: half a second until the fade-out starts and
    // another half until the flag clears, so a second in all. Steps taken in that time are
    // ignored.
    fade = true;
    GameManager& hub = Hub();
    hub.FadeIn(0.3f);
    Routines::After(0.5f,
                    [this] {
                        Hub().FadeOut(0.3f);
                        Routines::After(0.5f, [this] { fade = false; },
                                        {.owner = this, .tag = {}, .time = TimeBase::Real});
                    },
                    {.owner = this, .tag = {}, .time = TimeBase::Real});
}

void SocialFriendlistManager::Next()
{
    if (fade || indexData + 1 >= static_cast<int>(List().size()))
        return;
    ++UIIndex;
    ++indexData;
    // Past the last slot the page turns. `tabs` counts from 1, so before it is raised it is also
    // the zero-based number of the next page: with ten slots, leaving page 1 fills from entry 10 *
    // 1 = 10.
    if (UIIndex > initialMaxSlot) {
        PageFade();
        UIIndex = 0;
        FillPage(FriendPages::slots * tabs);
        ++tabs;
    }
    ShowSelection();
}

void SocialFriendlistManager::Previous()
{
    if (fade || indexData <= 0)
        return;
    --indexData;
    --UIIndex;
    if (UIIndex < 0) {
        PageFade();
        UIIndex = initialMaxSlot;
        // Lowered before the page is filled, the reverse of Next. With ten slots, going back from
        // page 3 makes it 2 and fills from entry 10 * (2 - 1) = 10, with the selection on the last
        // slot.
        --tabs;
        FillPage(FriendPages::slots * (tabs - 1));
    }
    ShowSelection();
}

void SocialFriendlistManager::ButtonOpenPanelAddFriend()
{
    addFriendOpen = true;
    addFriendPanel->SetActive(true);
    // Starts wide and with no height, so the panel unfolds from a line; closing it tweens back to
    // the same shape.
    addFriendPanel->scale = Vec2(3, 0);
    addFriendPanel->TweenScale(1, 0.1f).SetEase(Ease::OutSine).SetRealTime();
    addFriendPanel->PlayForward();
    addFriendPanel->Get<ui::TextField>("InputField").Focus();
    SoundSFX::PlaySFXButton();
}

void SocialFriendlistManager::ButtonExitPanelAddFriend()
{
    // Cleared at once, not at the end of the animation, so the pane's close handler already passes
    // while the panel folds away.
    addFriendOpen = false;
    addFriendPanel->TweenScale(Vec2(3, 0), 0.1f).SetEase(Ease::OutSine).SetRealTime();
    addFriendPanel->PlayReverse();
    SoundSFX::PlayCancelSFXButton();
}

void SocialFriendlistManager::ButtonAddFriend()
{
    SoundSFX::PlaySFXButton();
    const std::optional<std::string> query = FriendQuery(addFriendPanel->Get<ui::TextField>("InputField").Value());
    if (!query) {
        Hub().notification->AlertNotification("Illegal character detected");
        return;
    }
    // Clearing the field, closing the panel and refreshing wait for the back end's callback. Until
    // it comes, the typed id stays there to be corrected or sent again.
    Hub().backend->AddFriend(*query, [this] {
        Log::Info("Success Add Friend");
        addFriendPanel->Get<ui::TextField>("InputField").SetValue("");
        ButtonExitPanelAddFriend();
        ButtonRefresh();
    });
}

void SocialFriendlistManager::ButtonAcceptFriend()
{
    if (const FriendData* entry = Selected())
        Hub().backend->AcceptFriendRequest(entry->friendId, [this] { ButtonRefresh(); });
}

void SocialFriendlistManager::ButtonRejectFriend()
{
    if (const FriendData* entry = Selected())
        Hub().backend->RejectFriendRequest(entry->friendId, [this] { ButtonRefresh(); });
}

void SocialFriendlistManager::ButtonDeleteFriend()
{
    const FriendData* entry = Selected();
    if (!Hub().backend->IsLoggedIn() || !entry)
        return;
    // Ending a friendship uses the same back-end call as turning down a request; the friend's id
    // is all it is given.
    Hub().backend->RejectFriendRequest(entry->friendId, [this] { ButtonRefresh(); });
}

void SocialFriendlistManager::ButtonProfileInfo()
{
    SoundSFX::PlaySFXButton();
    if (const FriendData* entry = Selected())
        Social().profileMenu->ShowFriendProfile(*entry);
}

void SocialFriendlistManager::ButtonSocialGarage()
{
    const FriendData* entry = Selected();
    const ParkingLotHooks& lot = Social().parkingLot;
    if (!entry || !lot.visitGarage)
        return;
    // Copied before the transition, as the entry belongs to the back end's list; the garage hook
    // gets this record even if that list changes on the way.
    const FriendData visited = *entry;
    Hub().Transition(MenuState::SocialGarage);
    lot.visitGarage(visited);
    // Any state but SocialAvatar turns the profile page into the garage's frame, with its own back
    // button.
    Social().profileMenu->Init(MenuState::SocialGarage);
}

void SocialFriendlistManager::ButtonRefresh()
{
    // Cleared before the request, or Init would return at once when the answer comes. If the
    // request fails it stays cleared, and the next entry into the page tries again.
    generated = false;
    SoundSFX::PlaySFXButton();
    Hub().backend->GetFriendList(
        [this] {
            ResetView();
            Init();
        },
        [] { Hub().notification->AlertNotification("Connection Failure!"); });
}

void SocialFriendlistManager::ButtonFoldFriendlist()
{
    folded = !folded;
    FoldFriendlist(folded);
}

void SocialFriendlistManager::FoldFriendlist(bool fold)
{
    folded = fold;
    Tweens::Kill(*pivotFriendlist);
    // Reckoned from the position stored at creation, not from the present one, so folding in the
    // middle of a movement cannot make the list drift.
    const Vec2 to = carrierHome + (fold ? Vec2(0, 200) : Vec2(0));
    pivotFriendlist->TweenPosition(to, 0.1f).SetEase(Ease::InOutBounce).SetRealTime();
    pivotFriendlist->Play(!fold);
    // The button's arrow points the way the list will go.
    screen->Get("ButtonFoldFriendlist/Icon").rotation = fold ? 180.0f : 0.0f;
}

} // namespace torvask
