// The rival's name plate, shown over its car while it is close ahead, and its gap beacon, which keeps the rival in
// sight at the edge of the view while it is farther ahead. Add it to the rival's car.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

#include <optional>

namespace torvask {

enum class AvatarState { OFF, ON };

/// `gap` is the race gap in metres.
bool ShowsNamePlate(bool raceIsOver, float gap, bool playerLeads);
/// While the rival leads and its plate is down, a beacon shows where it is and how far ahead.
bool ShowsGapBeacon(bool raceIsOn, bool plateShown, bool playerLeads, float gap);
/// Where the beacon stands on a screen of `size`: over the rival's `point`, kept inside the view and below the HUD's
/// top row; straight ahead when the rival cannot be projected.
Vec2 BeaconPoint(std::optional<Vec2> point, Vec2 size, bool behind = false);

class RaceAvatarManager : public Component {
public:
    void Show() { TogglePanel(true); }
    void Hide() { TogglePanel(false); }
    void TogglePanel(bool value);

    void Start() override;
    void LateFrame() override;

    AvatarState state = AvatarState::OFF;

private:
    void IntroduceRival();
    void FollowCar();
    void ShowGap(bool shown);

    Handle<ui::Widget> panel;
    Handle<ui::Widget> beacon;
    bool beaconShown = false;
    int shownGap = -1; // metres, as the beacon's label shows them
};

} // namespace torvask
