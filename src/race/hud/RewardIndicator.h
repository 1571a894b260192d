// Counts the credit, blitz and supply drops picked up in this race.
#pragma once

#include "data/Enums.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

#include <array>

namespace torvask {

class RewardIndicator : public Component {
public:
    explicit RewardIndicator(ui::Widget& hud);

    void Reset();
    /// `qty` is the race's running total of that kind.
    void DoAnimationReward(RewardType type, int qty);

private:
    struct Counter {
        ui::Widget& pivot;
        ui::Label& quantity;
        ui::Widget& flare;
    };

    static Counter Bind(ui::Widget& counter);
    static Routine Celebrate(Counter counter);

    /// In the order of RewardType.
    std::array<Counter, 3> counters;
};

} // namespace torvask
