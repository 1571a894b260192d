// The cars that the player can race, by id.
#pragma once

#include "engine/scene/Component.h"

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace torvask {

struct PlayerCarTemplate {
    std::string carId;
    /// Builds the race car in the current scene.
    std::function<Object&(Vec3 position)> create;
};

class PlayerCarContainer : public Component {
public:
    std::vector<PlayerCarTemplate> playerCar;

    /// Null for an unknown id.
    const PlayerCarTemplate* SelectedCar(std::string_view id) const
    {
        const auto found = std::ranges::find(playerCar, id, &PlayerCarTemplate::carId);
        return found == playerCar.end() ? nullptr : &*found;
    }
};

} // namespace torvask
