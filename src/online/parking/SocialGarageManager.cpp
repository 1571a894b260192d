/*
 * Leads from the friend list into the orbit view and the garage visit, and back again. Created
 * loads both screens and registers their back-key handlers and a listener for state changes. That
 * listener is the common way out: it restores the player's own garage once a visit's state is
 * left, and ends an orbit when the friend list is no longer the state. LeaveGarage therefore only
 * starts the transition, and `visiting` tells the listener whether there is a garage to restore.
 */
#include "online/parking/SocialGarageManager.h"

#include "data/Catalogue.h"
#include "engine/ui/Widgets.h"
#include "hub/GameManager.h"
#include "online/parking/ParkingLotManager.h"
#include "ui/audio/SoundSFX.h"
#include "ui/panels/PanelManager.h"

#include <fmt/format.h>

namespace torvask {

std::string Printable(std::string_view text)
{
    std::string shown(text);
    // Blanks replace bytes one for one, so a line break between two words becomes a space. Without
    // the unsigned cast, bytes of UTF-8 letters from 0x80 up could count as negative and be
    // blanked too.
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = ' ';
    return shown;
}

void SocialGarageManager::Created()
{
    GameManager& hub = Hub();
    orbitPanel = &hub.panel->ScreenPanel("twParkingOrbit");
    orbit = &ui::Load("online/parking_orbit", *orbitPanel);
    orbit->OnClick("HideOrbitalCamView", [this] { HideOrbitalCamView(); });

    visit = &ui::Load("online/friend_garage", hub.panel->ScreenPanel("twFriendGarage"));
    // Another player's name is text: brackets in it are not markup.
    visit->Get<ui::Label>("Owner").style.markup = false;

    hub.screens.Add(Screen{.state = MenuState::SocialGarage, .panels = {"twFriendGarage"}, .back = [this] {
                               LeaveGarage();
                               return BackKey::Kept;
                           }});
    // The back key ends the orbit view before it leaves the friend list.
    hub.screens.Add(Pane{.panel = "twParkingOrbit", .over = MenuState::SocialFriendlist, .close = [this] {
                             const ParkingLotManager* lot = Lot();
                             if (!lot || !lot->is360)
                                 return false;
                             HideOrbitalCamView();
                             return true;
                         }});
    hub.panel->OnEveryState([this](MenuState state) {
        // However the visit is left (its button, the back key, the social page), the player's own garage comes back.
        if (state != MenuState::SocialGarage && visiting)
            RestoreOwnGarage();
        if (ParkingLotManager* lot = Lot(); lot && lot->is360 && state != MenuState::SocialFriendlist) {
            // Asks the lot directly, because this class's own HideOrbitalCamView would also play
            // the cancel sound and the closing animation; here the panel goes at once.
            lot->HideOrbitalCamView();
            orbitPanel->SetActive(false);
        }
    });
}

ParkingLotManager* SocialGarageManager::Lot() const
{
    // The hub's handle can be empty, so callers test the result.
    return Hub().parkingLot.Get();
}

void SocialGarageManager::ShowOrbitalCamView()
{
    ParkingLotManager* lot = Lot();
    if (!lot || Hub().MState != MenuState::SocialFriendlist)
        return;
    lot->ShowOrbitalCamView();
    // The lot declines an empty bay, and `is360` tells whether the orbit began.
    if (!lot->is360)
        return;
    SoundSFX::PlaySFXButton();
    // The orbit takes the whole screen: the friend list steps aside until it ends.
    Hub().panel->twSocialFriendlist->PlayReverse();
    // The state listener may have switched the panel off, so it is made active before it plays.
    orbitPanel->SetActive(true);
    orbitPanel->PlayForward();
}

void SocialGarageManager::HideOrbitalCamView()
{
    ParkingLotManager* lot = Lot();
    if (!lot || !lot->is360)
        return;
    lot->HideOrbitalCamView();
    SoundSFX::PlayCancelSFXButton();
    orbitPanel->PlayReverse();
    // The friend list returns only while it is still the current state.
    if (Hub().MState == MenuState::SocialFriendlist)
        Hub().panel->twSocialFriendlist->PlayForward();
}

void SocialGarageManager::ShowVisit(const FriendData& friendData)
{
    // Keeps a copy, which marks the visit for the state listener to end.
    visiting = friendData;
    const std::size_t props = links.showFriendGarage ? links.showFriendGarage(friendData) : 0;
    const std::string name = Printable(friendData.friendUsername);
    visit->Get<ui::Label>("Owner").SetText(name.empty() ? "-" : name);
    const CarObjStat* car = Catalogue::Get().FindCar(friendData.friendCarId);
    visit->Get<ui::Label>("CarName").SetText(car ? car->carName : "No car in the garage");
    visit->Get<ui::Label>("PropCount").SetText(props == 1 ? "1 prop" : fmt::format("{} props", props));
}

void SocialGarageManager::LeaveGarage()
{
    // A second press while a transition runs does nothing.
    if (Hub().transition || Hub().MState != MenuState::SocialGarage)
        return;
    SoundSFX::PlayCancelSFXButton();
    Hub().Transition(MenuState::SocialFriendlist, false);
}

void SocialGarageManager::RestoreOwnGarage()
{
    // Cleared whether or not the link is set, so later state changes do not restore the garage
    // again.
    visiting.reset();
    if (links.showOwnGarage)
        links.showOwnGarage();
}

} // namespace torvask
