// What a development build adds to the hub: the screens that only a developer opens. A release build adds nothing.
#pragma once

#include <functional>
#include <vector>

namespace torvask {

class GameManager;

/// Filled, before the hub is built, by the developer library that a development build links.
std::vector<std::function<void(GameManager&)>>& DeveloperScreens();

} // namespace torvask
