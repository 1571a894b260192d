// Puts together the hub and the shell's scenes: start-up, loading and home.
#pragma once

namespace torvask {

/// Registers the scenes, and loads the first.
void StartShell();

} // namespace torvask
