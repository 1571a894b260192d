// The prize for reaching a level: a skill point, and the level's bundle shown piece by piece.
#pragma once

#include "economy/rewards/Prize.h"
#include "economy/rewards/PrizeCards.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

#include <optional>

namespace torvask {

class LevelUpReward : public Component {
public:
    /// The level has just risen: its prize is owed from now on.
    void Earn();
    /// Shows and pays the prize, and then lets the race's results go on.
    void CommenceReward();
    /// Pays what has not been shown yet.
    void Settle();

    void Created() override;

private:
    Routine PrizeSequence();
    Routine ShowItems();

    Prize prize;
    bool skillPointOwed = false;
    std::optional<PrizeCards> cards;
    ui::Widget* twLevelReward = nullptr;
};

} // namespace torvask
