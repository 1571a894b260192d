// Counts heap allocations, the libraries' own included.
#pragma once

#include <cstddef>

namespace torvask {

std::size_t AllocationsOnThisThread();

} // namespace torvask
