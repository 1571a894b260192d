// A band across the road that travels with the rival. The player's marker leaving it settles who is ahead.
#pragma once

#include "engine/scene/Component.h"

namespace torvask {

class PositionTrigger : public Component {
public:
    // 1 for the band just ahead of the rival's middle, 2 for the one just behind.
    explicit PositionTrigger(int playerPosition) : position(playerPosition) {}

    void TriggerExit(Object& other) override;

private:
    int position;
};

} // namespace torvask
