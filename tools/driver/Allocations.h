// Counts heap allocations, the libraries' own included.
#pragma once

#include <cstddef>

namespace torvask {

/// Those made by the graphics driver's own code are counted apart, once it is loaded and this has been called.
void SetGraphicsDriverApart();
std::size_t AllocationsOnThisThread();
std::size_t GraphicsDriverAllocationsOnThisThread();

} // namespace torvask
