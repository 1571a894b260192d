// The way to friends' cars and garages: the parking lot's own controls over the friend list (a bay at a time, the
// orbit view and the visit), and the visit itself, which shows one friend's car and props in the player's garage
// and leaves the player's own layout as it is.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"
#include "online/social/FriendData.h"

#include <functional>
#include <optional>
#include <vector>

namespace torvask {

class ParkingLotManager;

/// What a visit needs of the garage, given by the assembly.
struct VisitLinks {
    /// Shows the friend's car and layout in the garage's room without adopting either; says how many props show.
    std::function<std::size_t(const FriendData&)> showFriendGarage;
    /// Puts the player's own car and layout back.
    std::function<void()> showOwnGarage;
};

/// A text from another player as a label should show it: control characters become blanks.
std::string Printable(std::string_view text);

class SocialGarageManager : public Component {
public:
    VisitLinks links;

    /// The dock's way in: the friend list from the back end, its first page parked, then the lot.
    void Open();
    /// Parks the page of `friends` that holds entry `index` and selects that entry.
    void Show(std::vector<FriendData> friends, int index = 0);
    void Previous() { SelectEntry(indexData - 1); }
    void Next() { SelectEntry(indexData + 1); }
    void ShowOrbitalCamView();
    void HideOrbitalCamView();
    /// Visits the selected friend's garage; a request, or an empty lot, has none to visit.
    void ButtonSocialGarage();
    void VisitGarage(const FriendData& friendData);
    /// Back to the lot, with the player's own garage as it was.
    void LeaveGarage();

    const FriendData* SelectedFriend() const;
    /// Whose garage is being visited.
    const std::optional<FriendData>& Visiting() const { return visiting; }

    void Created() override;

private:
    ParkingLotManager* Lot() const;
    void SelectEntry(int index);
    void ParkPage(int page);
    void Refresh();

    ui::Widget* strip = nullptr;
    ui::Widget* visit = nullptr;
    std::vector<FriendData> friends;
    /// Of the whole list.
    int indexData = 0;
    /// The page parked now, from 0.
    int parkedPage = -1;
    std::optional<FriendData> visiting;
};

} // namespace torvask
