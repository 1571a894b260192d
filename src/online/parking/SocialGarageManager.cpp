#include "online/parking/SocialGarageManager.h"

#include "data/Catalogue.h"
#include "engine/ui/Widgets.h"
#include "online/backend/BackendManager.h"
#include "online/parking/ParkingLotManager.h"
#include "shell/audio/SoundSFX.h"
#include "shell/hub/GameManager.h"
#include "shell/notification/NotificationManager.h"
#include "shell/panels/PanelManager.h"

#include <fmt/format.h>

namespace torvask {

namespace {

int PageOf(int index)
{
    return index / ParkingLotManager::spots;
}

std::string RelationText(const std::string& relation)
{
    if (relation == "Friend")
        return "Friend";
    if (relation == "Request")
        return "Request sent";
    if (relation == "Requester")
        return "Wants to be friends";
    return {};
}

/// Another player's text in a label: as written, never as markup.
ui::Label& PlainLabel(const ui::Widget& screen, std::string_view name)
{
    auto& label = screen.Get<ui::Label>(name);
    label.style.markup = false;
    return label;
}

} // namespace

std::string Printable(std::string_view text)
{
    std::string shown(text);
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = ' ';
    return shown;
}

void SocialGarageManager::Created()
{
    GameManager& hub = Hub();
    strip = &ui::Load("online/parking_lot", *hub.panel->twSocialFriendlist);
    strip->OnClick("CloseParkingLot", [] {
        SoundSFX::PlayCancelSFXButton();
        Hub().Transition(MenuState::Menu);
    });
    strip->OnClick("PreviousFriend", [this] { Previous(); });
    strip->OnClick("NextFriend", [this] { Next(); });
    strip->OnClick("ShowOrbitalCamView", [this] { ShowOrbitalCamView(); });
    strip->OnClick("HideOrbitalCamView", [this] { HideOrbitalCamView(); });
    strip->OnClick("ButtonSocialGarage", [this] { ButtonSocialGarage(); });
    PlainLabel(*strip, "FriendName");

    visit = &ui::Load("online/friend_garage", hub.panel->ScreenPanel("twFriendGarage"));
    visit->OnClick("LeaveFriendGarage", [this] { LeaveGarage(); });
    PlainLabel(*visit, "Owner");

    hub.screens.Add(Screen{.state = MenuState::SocialGarage, .panels = {"twFriendGarage"}, .back = [this] {
                               LeaveGarage();
                               return BackKey::Kept;
                           }});
    // The back key ends the orbit view before it leaves the lot.
    hub.screens.Add(Pane{.panel = "twSocialFriendlist", .over = MenuState::SocialFriendlist, .close = [this] {
                             const ParkingLotManager* lot = Lot();
                             if (!lot || !lot->is360)
                                 return false;
                             HideOrbitalCamView();
                             return true;
                         }});
    // However the visit is left (the back key, a change of scene), the player's own garage comes back.
    hub.panel->OnEveryState([this](MenuState state) {
        if (state != MenuState::SocialGarage && visiting) {
            visiting.reset();
            if (links.showOwnGarage)
                links.showOwnGarage();
        }
        if (state == MenuState::SocialFriendlist)
            Refresh();
    });
    Refresh();
}

ParkingLotManager* SocialGarageManager::Lot() const
{
    return Hub().parkingLot.Get();
}

void SocialGarageManager::Open()
{
    GameManager& hub = Hub();
    if (hub.transition)
        return;
    if (hub.internetOFF()) {
        hub.notification->AlertNotification("Connection Failure !");
        return;
    }
    SoundSFX::PlaySFXButton();
    hub.notification->ShowLoading();
    hub.backend->GetFriendList(
        [this] {
            Hub().notification->HideLoading();
            if (ParkingLotManager* lot = Lot())
                lot->HideOrbitalCamView();
            Show(Hub().backend->listFriendData());
            Hub().Transition(MenuState::SocialFriendlist);
        },
        [] {
            Hub().notification->HideLoading();
            // A failed login has said so already.
            if (Hub().backend->IsLoggedIn())
                Hub().notification->AlertNotification("Connection Failure!");
        });
}

void SocialGarageManager::Show(std::vector<FriendData> list, int index)
{
    if (ParkingLotManager* lot = Lot())
        lot->onPicked = [this](int bay) {
            if (parkedPage >= 0)
                SelectEntry(parkedPage * ParkingLotManager::spots + bay);
        };
    friends = std::move(list);
    parkedPage = -1;
    SelectEntry(index);
}

void SocialGarageManager::SelectEntry(int index)
{
    ParkingLotManager* lot = Lot();
    if (friends.empty()) {
        if (lot)
            lot->FlushList();
        indexData = 0;
        parkedPage = -1;
        Refresh();
        return;
    }
    const int moved = indexData;
    indexData = std::clamp(index, 0, static_cast<int>(friends.size()) - 1);
    if (PageOf(indexData) != parkedPage)
        ParkPage(PageOf(indexData));
    if (lot)
        lot->Select(indexData % ParkingLotManager::spots);
    if (moved != indexData)
        SoundSFX::PlayNavSFX();
    Refresh();
}

void SocialGarageManager::ParkPage(int page)
{
    parkedPage = page;
    ParkingLotManager* lot = Lot();
    if (!lot)
        return;
    lot->FlushList();
    for (int slot = 0; slot < ParkingLotManager::spots; ++slot) {
        const auto entry = static_cast<std::size_t>(page * ParkingLotManager::spots + slot);
        if (entry < friends.size())
            lot->Generate(friends[entry], slot);
    }
}

const FriendData* SocialGarageManager::SelectedFriend() const
{
    return friends.empty() ? nullptr : &friends[static_cast<std::size_t>(indexData)];
}

void SocialGarageManager::ShowOrbitalCamView()
{
    if (ParkingLotManager* lot = Lot()) {
        lot->ShowOrbitalCamView();
        if (lot->is360)
            SoundSFX::PlaySFXButton();
    }
    Refresh();
}

void SocialGarageManager::HideOrbitalCamView()
{
    if (ParkingLotManager* lot = Lot(); lot && lot->is360) {
        lot->HideOrbitalCamView();
        SoundSFX::PlayCancelSFXButton();
    }
    Refresh();
}

void SocialGarageManager::ButtonSocialGarage()
{
    if (const FriendData* selected = SelectedFriend(); selected && selected->Relation() == "Friend")
        VisitGarage(*selected);
}

void SocialGarageManager::VisitGarage(const FriendData& friendData)
{
    GameManager& hub = Hub();
    if (hub.transition)
        return;
    SoundSFX::PlaySFXButton();
    visiting = friendData;
    const std::size_t props = links.showFriendGarage ? links.showFriendGarage(friendData) : 0;
    const std::string name = Printable(friendData.friendUsername);
    visit->Get<ui::Label>("Owner").SetText(name.empty() ? "A friend" : name);
    const CarObjStat* car = Catalogue::Get().FindCar(friendData.friendCarId);
    visit->Get<ui::Label>("CarName").SetText(car ? car->carName : "No car in the garage");
    visit->Get<ui::Label>("PropCount").SetText(props == 1 ? "1 prop" : fmt::format("{} props", props));
    // The wipe must not put the player's own car back in the room.
    hub.Transition(MenuState::SocialGarage, false);
}

void SocialGarageManager::LeaveGarage()
{
    if (Hub().transition || Hub().MState != MenuState::SocialGarage)
        return;
    SoundSFX::PlayCancelSFXButton();
    Hub().Transition(MenuState::SocialFriendlist);
}

void SocialGarageManager::Refresh()
{
    if (!strip)
        return;
    const ParkingLotManager* lot = Lot();
    const bool orbiting = lot && lot->is360;
    const FriendData* selected = SelectedFriend();
    strip->Get("Info").SetActive(selected && !orbiting);
    strip->Get("EmptyLot").SetActive(!selected);
    strip->Get("OrbitControls").SetActive(orbiting);
    strip->Get("Header").SetActive(!orbiting);
    if (!selected)
        return;
    const std::string name = Printable(selected->friendUsername);
    strip->Get<ui::Label>("FriendName").SetText(name.empty() ? "-" : name);
    strip->Get<ui::Label>("Level").SetText(fmt::format("LVL {}", static_cast<long long>(selected->friendLevel) + 1));
    const std::string relation = RelationText(selected->Relation());
    strip->Get("Relation").SetActive(!relation.empty());
    strip->Get<ui::Label>("Relation/Label").SetText(relation);
    const bool hasCar = lot && lot->ParkedAt(indexData % ParkingLotManager::spots);
    const CarObjStat* car = Catalogue::Get().FindCar(selected->friendCarId);
    strip->Get<ui::Label>("CarName").SetText(hasCar && car ? car->carName : "No car parked");
    const int count = static_cast<int>(friends.size());
    strip->Get<ui::Label>("PageLabel").SetText(fmt::format("{}/{}", indexData + 1, count));
    strip->Get("PreviousFriend").SetActive(indexData > 0);
    strip->Get("NextFriend").SetActive(indexData + 1 < count);
    strip->Get("ShowOrbitalCamView").SetActive(hasCar);
    strip->Get("ButtonSocialGarage").SetActive(selected->Relation() == "Friend");
}

} // namespace torvask
