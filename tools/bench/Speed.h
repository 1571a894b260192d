// Measures frames, loading and memory through the driver, and prints each figure beside its target.
#pragma once

#include <string>
#include <vector>

namespace torvask {

struct SpeedOptions {
    int runs = 3;
    /// Only the places whose names contain one of these: "start screen", "menu", "map", "race, harbour"...
    std::vector<std::string> only;
    bool defaultOnly = false;
    bool highestOnly = false;
};

/// Each figure is the best of `runs`, because the machine may be busy.
void PrintSpeed(const SpeedOptions& options);
/// Where the drawing time goes in each place: each pass and each material's draws, biggest first.
void PrintProfile(const SpeedOptions& options);

} // namespace torvask
