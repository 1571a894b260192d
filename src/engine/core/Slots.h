// Reusable slots for the routines and tweens: made in batches, so that starting or ending one in a frame takes no
// memory.
#pragma once

#include <algorithm>
#include <cstddef>
#include <deque>
#include <vector>

namespace torvask {

/// Adds free slots, at least a batch and as many again as there are. Every slot is in `unused` or `active`, so neither
/// list outgrows the room made here.
template <class Slot>
void GrowSlots(std::deque<Slot>& slots, std::vector<Slot*>& unused, std::vector<Slot*>& active)
{
    // The first batch has room for all that a race runs at once.
    constexpr std::size_t batch = 256;
    const std::size_t more = std::max(batch, slots.size());
    unused.reserve(slots.size() + more);
    active.reserve(slots.size() + more);
    for (std::size_t i = 0; i < more; ++i)
        unused.push_back(&slots.emplace_back());
}

} // namespace torvask
