// Counts the player's lifetime statistics from the game's events. It listens before the achievements, which read them.
#pragma once

#include "engine/scene/Component.h"

namespace torvask {

struct User;

class PlayerStatistics : public Component {
public:
    explicit PlayerStatistics(User& record) : user(record) {}

    void Created() override;

private:
    User& user;
};

} // namespace torvask
