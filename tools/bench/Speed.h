// Measures frames, loading and memory through the driver, and prints each figure beside its target.
#pragma once

namespace torvask {

/// Each figure is the best of `runs`, because the machine may be busy.
void PrintSpeed(int runs);
/// Where the drawing time goes in each place: each pass and each material's draws, biggest first.
void PrintProfile(bool highest);

} // namespace torvask
