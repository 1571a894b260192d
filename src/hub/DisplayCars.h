// The cars on show in the home scene (the start screen's road, the lobby, the showroom, the workshop, the friends'
// lot), which the garage keeps. The hub and the panels only say what to show; the garage's assembly fills these in,
// and they do nothing while no home scene is loaded.
#pragma once

#include <functional>

namespace torvask {

struct DisplayCars {
    /// Puts the saved car, by its place in the catalogue, on every spot.
    std::function<void(int car)> showSaved;
    /// Shows one spot: 1 start, 2 menu, 3 garage, 4 workshop, 5 friend list, 0 none.
    std::function<void(int spot)> showSpot;
};

} // namespace torvask
