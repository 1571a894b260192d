// What stands under the friend list: the orbit view of a parked friend's car, and the visit to a friend's garage,
// which shows that friend's car and props in the player's garage and leaves the player's own layout as it is. The
// friend list reaches both through the social menu's parking-lot hooks, which the assembly points here.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"
#include "online/social/FriendData.h"

#include <functional>
#include <optional>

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

    /// Orbits the car of the lot's selected bay; nothing while no car is parked.
    void ShowOrbitalCamView();
    void HideOrbitalCamView();
    /// Shows that friend's garage; the friend list has begun the way to `SocialGarage`.
    void ShowVisit(const FriendData& friendData);
    /// Back to the friend list; the player's own garage returns as the visit's screen is left.
    void LeaveGarage();
    /// The player's own car and layout, now.
    void RestoreOwnGarage();

    /// Whose garage is being visited.
    const std::optional<FriendData>& Visiting() const { return visiting; }

    void Created() override;

private:
    ParkingLotManager* Lot() const;

    ui::Widget* orbitPanel = nullptr;
    ui::Widget* orbit = nullptr;
    ui::Widget* visit = nullptr;
    std::optional<FriendData> visiting;
};

} // namespace torvask
