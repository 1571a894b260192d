// What the shell's own screens lend the hub and the other features, which do not see the shell. The shell's assembly
// fills these in:
//
//     if (!Hub().tutorials.running()) ...
#pragma once

#include "data/Enums.h"
#include "engine/ui/Forward.h"
#include "hub/GameStates.h"

#include <functional>

namespace torvask {

struct Tutorials {
    /// A tutorial is running: the back key and the world map ignore input.
    std::function<bool()> running;
    /// The race's lesson is over.
    std::function<void()> end;
    /// Starts that one's series; true when it was finished already, and so is not shown.
    std::function<bool(TutorialType)> commence;
    std::function<bool(TutorialType)> finished;
    /// Starts the first driving lesson or, once that is finished, the start screen.
    std::function<void()> proceedToLesson;
    /// The HUD's tutorial has stopped the race.
    std::function<bool()> holdRace;
};

/// What the hub itself asks of the shell's screens as it moves the player about.
struct ShellControls {
    /// Half-way through a wipe to `state`: the street behind the start screen goes, and is laid anew for that screen.
    std::function<void(MenuState state)> relayStreet;
    /// A fresh start's consent page.
    std::function<void()> askConsent;
    /// The settings screen takes the record's values as it opens.
    std::function<void()> fillSettings;
    /// The loading card on the hub's cover: a new tip, and its bar filling toward `progress` over `seconds`.
    std::function<void(ui::Widget& card, float progress, float seconds)> dealCard;
};

} // namespace torvask
