// The rival's name plate, shown over its car while it is close ahead. Add it to the rival's car.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

namespace torvask {

enum class AvatarState { OFF, ON };

/// `gap` is the race gap in metres.
bool ShowsNamePlate(bool raceIsOver, float gap, bool playerLeads);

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

    Handle<ui::Widget> panel;
};

} // namespace torvask
