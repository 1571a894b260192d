/*
 * Fills two pages: the social start page and the detailed profile, which serves both the player
 * and a friend. Created loads them and binds their buttons, and has to run first, because the
 * other methods use the widgets and previews it stores. Init and WriteAccount write the start page
 * from the account; ShowProfile and ShowFriendProfile feed the same ShowDetails and then move the
 * hub to the profile state. Two fields steer the way back: `state` decides where CloseProfile
 * leads, and `lockRotation` whether the avatar editor is there to be closed.
 */
#include "online/social/ProfileMenu.h"

#include "data/Catalogue.h"
#include "data/GlobalUserData.h"
#include "data/HarluneConstantVariable.h"
#include "data/HarluneUtil.h"
#include "engine/scene/Object.h"
#include "engine/ui/Widgets.h"
#include "hub/GameManager.h"
#include "online/avatar/SelectAvatarPartMenu.h"
#include "online/backend/BackendManager.h"
#include "online/social/SocialMenuManager.h"
#include "platform/Platform.h"
#include "ui/audio/SoundSFX.h"
#include "ui/notification/NotificationManager.h"
#include "ui/notification/Phrasebook.h"
#include "ui/panels/PanelManager.h"

#include <cmath>
#include <fmt/format.h>

namespace torvask {

namespace {

constexpr float overallDelay = 1;
constexpr float overallSeconds = 0.25f;

AccountManager& Account()
{
    return Hub().socialMenuManager->accountManager;
}

/// What a car is called: its catalogue name, or the id as it was sent.
std::string CarName(const std::string& carId)
{
    if (const CarObjStat* car = Catalogue::Get().FindCar(carId))
        return car->carName;
    // An id the catalogue does not know is text from outside, so it goes through ShownName.
    return carId.empty() ? std::string("--") : ShownName(carId);
}

std::string Capitals(std::string text)
{
    // Changes ASCII letters only. The bytes of longer UTF-8 characters are all 0x80 or above and
    // stay untouched, so a name cannot be broken here.
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

} // namespace

void ProfileMenu::Created()
{
    GameManager& hub = *GameManager::instance;
    page = &ui::Load("online/social_page", *hub.panel->twSocialAvatar);
    details = &ui::Load("online/social_profile", *hub.panel->twSocialProfile);
    avatarPreviewOverview.emplace(page->Get("Avatar"));
    avatarPreviewDetail.emplace(details->Get("Avatar"));
    // Names are what the players typed: brackets in them are not markup.
    for (const char* label : {"GamertagLabel", "InfoName", "InfoGang", "IdInfo"})
        page->Get<ui::Label>(label).style.markup = false;
    for (const char* label : {"MainStatName", "GangName/Value", "CarName/Value"})
        details->Get<ui::Label>(label).style.markup = false;

    hub.socialMenuManager->BindPageTabs(*page, MenuState::SocialAvatar);
    avatarEditor = GetObject().Add<SelectAvatarPartMenu>(page->Get("AvatarEditor"));
    page->OnClick("OpenAvatarChoose", [this] { OpenAvatarEditor(); });
    page->OnClick("ButtonConfirmSelection", [this] { CloseAvatarEditor(); });
    page->OnClick("CloseAvatarChoose", [this] { CloseAvatarEditor(); });
    // Returning false says there was nothing to close here; true says the open editor was closed.
    // `lockRotation` is the only sign of which case holds.
    hub.screens.Add(Pane{.panel = "twSocialAvatar", .over = MenuState::SocialAvatar, .close = [this] {
                             if (!lockRotation)
                                 return false;
                             CloseAvatarEditor();
                             return true;
                         }});
    page->OnClick("ShowProfile", [this] { ShowProfile(); });
    page->OnClick("UpdateProfile", [this] { UpdateProfile(); });
    page->OnClick("CloseSocialGarage", [this] { CloseSocialGarage(); });
    page->Get<ui::TextField>("Textfield").onSubmit = [this] { UpdateProfile(); };
    details->OnClick("CloseProfile", [this] { CloseProfile(); });

    hub.screens.Add(Screen{.state = MenuState::SocialProfile, .back = [this] {
                               CloseProfile();
                               return BackKey::Kept;
                           }});
}

bool ProfileMenu::isLoggedIn() const
{
    return Hub().backend->IsLoggedIn();
}

void ProfileMenu::Init(MenuState from)
{
    // Kept for CloseProfile. Entering from a friend's garage stores that state too, and it leads
    // to the start page like every state but the friend list.
    state = from;
    const bool own = from == MenuState::SocialAvatar;
    // The page doubles as the frame in a friend's garage, so each part is switched both ways on
    // every call; a part left out would keep what the last visit set.
    for (const char* part : {"Header", "Profile", "ButtonSocial", "ShareText", "AvatarContainer", "CarRating"})
        page->Get(part).SetActive(own);
    page->Get("ContaineButton").SetActive(own && isLoggedIn());
    page->Get("CloseSocialGarage").SetActive(!own);

    const AccountManager& account = Account();
    page->Get<ui::Label>("GamertagLabel").SetText(ShownName(account.accountData.accountUsername));
    page->Get<ui::TextField>("Textfield").SetValue(account.accountData.accountUsername);
    WriteAccount();

    // The overall index starts at that of a car of no statistics, and shows the chosen car's a second later.
    auto& overall = page->Get<ui::Label>("CarIndex");
    overall.Fill(HarluneUtil::OveralIndex(0, 0, 0));
    // Stops a delay or count still running from an earlier visit, which would otherwise write its
    // own number over this one.
    Tweens::Kill(overall);
    // A tween with an empty step serves as a plain delay. Being tied to the label, it is stopped
    // by the same Kill as the count that follows. The car is looked up only when the delay ends,
    // so the index is that of the car chosen at that moment.
    Tweens::Progress(overall, overallDelay, [](float) {}).SetRealTime().OnComplete([&overall] {
        const GlobalUserData& user = *Hub().userData;
        CarAttributes car;
        if (const CarAttributes* owned = user.data.cars.Find(user.data.carId))
            car = *owned;
        // Set in both cases: a car without a record of its own is still rated from the catalogue,
        // with a new record's upgrades.
        car.carId = user.data.carId;
        const float index = static_cast<float>(OverallIndexOf(car));
        Tweens::Between(overall, 0.0f, index, overallSeconds, [&overall](float now) {
            overall.Fill(static_cast<int>(now));
        }).SetRealTime();
    });
}

void ProfileMenu::WriteAccount()
{
    const AccountData& account = Account().accountData;
    page->Get<ui::Label>("InfoName").Fill(ShownName(account.accountUsername));
    // Levels are stored from 0 and shown from 1, so a stored 4 reads as 5. The sum is taken in 64
    // bits, as adding 1 to the largest int would overflow.
    page->Get<ui::Label>("InfoLevel").Fill(static_cast<long long>(account.accountLevel) + 1);
    page->Get<ui::Label>("InfoReputation").Fill(account.accountReputation);
    page->Get<ui::Label>("InfoFollower").Fill(account.accountFollower);
    page->Get<ui::Label>("InfoGang")
        .Fill(account.accountGangName.empty() ? std::string("--") : ShownName(account.accountGangName));
    // Three sources in order: the account, the id kept in the platform's store, then the back
    // end's session. The first that is not empty is shown.
    std::string id = account.accountPlayfabId;
    if (id.empty())
        id = Platform::Get().store.GetString(HarluneConstantVariable::playfabId);
    if (id.empty())
        id = Hub().backend->SessionPlayer();
    page->Get<ui::Label>("IdInfo").SetText("ID : #" + ShownName(id));
    SetAvatarProfileOverview(Account().avatarData);
}

// Shared by the player's own profile and a friend's. The texts come in raw and are cut to size
// here, so callers must not pass them through ShownName first. The level is the stored one,
// counted from 0.
void ProfileMenu::ShowDetails(const std::string& name, int level, const std::string& streetCred, int follower,
                              int winRate, int drift, const std::string& gang, const std::string& car)
{
    // ShownName runs before Capitals, so the limit is counted on the name as typed.
    details->Get<ui::Label>("MainStatName").SetText(name.empty() ? "N/A" : Capitals(ShownName(name)));
    details->Get<ui::Label>("MainStatLevel").Fill(static_cast<long long>(level) + 1);
    auto& title = details->Get<ui::Label>("StreetCred");
    title.SetText(streetCred);
    // No plate for a title that cannot be read.
    title.Parent()->SetActive(!streetCred.empty());
    details->Get<ui::Label>("Follower/Value").SetNumber(follower);
    details->Get<ui::Label>("WinRate/Value").SetText(fmt::format("{}%", winRate));
    details->Get<ui::Label>("DriftHighScore/Value").SetNumber(drift);
    details->Get<ui::Label>("GangName/Value").SetText(gang.empty() ? "--" : ShownName(gang));
    details->Get<ui::Label>("CarName/Value").SetText(CarName(car));
}

void ProfileMenu::ShowProfile()
{
    SoundSFX::PlaySFXButton();
    const GlobalUserData& user = *Hub().userData;
    // Whole percents, as a friend's rate reads.
    ShowDetails(user.gamerTag(), user.Level(), std::string(user.streetCredTitle()), user.follower(),
                static_cast<int>(std::lround(user.WinRate())), user.data.longestChainedDrift, user.data.GangName,
                user.data.carId);
    SetAvatarProfileDetails(Account().avatarData);
    // `state` is not touched here, so CloseProfile goes by what Init or ShowFriendProfile stored
    // last.
    Hub().Transition(MenuState::SocialProfile);
}

void ProfileMenu::ShowFriendProfile(const FriendData& entry)
{
    // Taken before the transition below, while the hub still names the page the profile is opened
    // from; CloseProfile needs it to find the way back to the friend list.
    state = Hub().MState;
    ShowDetails(entry.friendUsername, entry.friendLevel, entry.StreetCredTitle(), entry.friendFollower, entry.WinRate(),
                entry.friendLongestChainedDrift, entry.friendGangName, entry.friendCarId);
    SetAvatarProfileDetails(entry.Avatar());
    Hub().Transition(MenuState::SocialProfile);
}

void ProfileMenu::CloseProfile()
{
    SoundSFX::PlayCancelSFXButton();
    // Only the friend list is returned to as such; any other stored state leads to the start page.
    Hub().Transition(state == MenuState::SocialFriendlist ? MenuState::SocialFriendlist : MenuState::SocialAvatar);
}

void ProfileMenu::CloseSocialGarage()
{
    SoundSFX::PlayCancelSFXButton();
    Hub().Transition(MenuState::SocialFriendlist, false);
}

void ProfileMenu::UpdateProfile()
{
    GameManager& hub = Hub();
    const std::string name = HarluneUtil::TrimmedName(page->Get<ui::TextField>("Textfield").Value());
    // Tested after trimming, and before anything is written: a refused name leaves the record, the
    // account and the labels as they were.
    if (name.empty()) {
        hub.notification->AlertNotification("Gamertag name is required !");
        SoundSFX::PlayAlertSFXButton();
        return;
    }
    SoundSFX::PlaySFXButton();
    AccountManager& account = Account();
    // The name goes into the local record as well as to the account. The two are separate:
    // ShowProfile reads the player through the record, WriteAccount through the account.
    hub.userData->data.username = name;
    account.SetAccountName(name);
    hub.userData->data.SetAvatarData(account.avatarData);
    page->Get<ui::Label>("GamertagLabel").SetText(ShownName(name));
    WriteAccount();
}

void ProfileMenu::OpenAvatarEditor()
{
    // Marks the editor as open, which is what lets the pane's close handler and CloseAvatarEditor
    // act.
    ToggleLock(true);
    ui::Widget& editing = page->Get("AvatarEditing");
    editing.SetActive(true);
    editing.PlayForward();
    avatarEditor->OpenAvatarChoose();
}

void ProfileMenu::CloseAvatarEditor()
{
    // The confirm button, the close button and the pane all end here. The test makes a second call
    // do nothing, so the slide-out and the save happen once for each opening.
    if (!lockRotation)
        return;
    ToggleLock(false);
    avatarEditor->CloseAvatarChoose();
    page->Get("AvatarEditing").PlayReverse();
    // What was chosen is already in the record: it is kept now, and the page shows it.
    SetAvatarProfileOverview(Account().avatarData);
    Hub().SaveGame(false);
}

void ProfileMenu::SetAvatarProfileOverview(const AvatarData& avatar)
{
    avatarPreviewOverview->UpdateAvatarPreview(avatar);
}

void ProfileMenu::SetAvatarProfileDetails(const AvatarData& avatar)
{
    avatarPreviewDetail->UpdateAvatarPreview(avatar);
}

} // namespace torvask
