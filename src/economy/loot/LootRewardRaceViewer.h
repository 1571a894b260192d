// Opens a race's loot box, and reveals its prizes one tap at a time.
#pragma once

#include "economy/rewards/Prize.h"
#include "economy/rewards/PrizeCards.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "hub/GameStates.h"

#include <optional>

namespace torvask {

class LootRewardRaceViewer : public Component {
public:
    /// From `CommenceView` until the map is back. The map takes no input meanwhile.
    bool isOpen = false;

    /// The bundle is the player's from now on; the screen opens after `delay` seconds, and ends on the map.
    void CommenceView(const LootReward& reward, float delay = 0);
    /// The continue button.
    void ProceedAction();
    /// Pays what has not been shown yet.
    void Settle() { prize.Settle(); }

    void Created() override;

private:
    Routine Reveal(float delay);
    Routine OpenBox();
    Routine RevealParts();
    Routine RevealCar();
    Routine RevealCurrency();
    Routine ReturnToMap();
    Routine WaitForTap();
    void DressBox(LootBoxType type);
    void ToggleButtonAction(bool show);

    Prize prize;
    std::optional<PrizeCards> cards;
    ui::Widget* twPanel = nullptr;
    ui::Widget* buttonAction = nullptr;
    bool awaitingTap = false;
};

} // namespace torvask
