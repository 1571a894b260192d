// Counts heap allocations, the libraries' own included.
#pragma once

#include <cstddef>

namespace torvask {

/// Those made by the graphics driver's own code are counted apart, once it is loaded and this has been called, and so
/// are all those made inside the graphics calls in which it does its work.
void SetGraphicsDriverApart();
std::size_t AllocationsOnThisThread();
std::size_t GraphicsDriverAllocationsOnThisThread();
/// While on, keeps the call stacks of the allocations counted on this thread (the first 64), until they are printed
/// to standard error: raw addresses, each beside its library and offset.
void TraceAllocations(bool on);
void PrintAllocationTraces();

} // namespace torvask
