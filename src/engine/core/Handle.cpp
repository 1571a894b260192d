#include "engine/core/Handle.h"

#include <deque>
#include <vector>

namespace torvask {
namespace {

struct Generations {
    std::deque<std::uint32_t> cells;
    std::vector<std::uint32_t*> unused;
};

// Never destroyed: handles held in statics are still read while the process exits.
Generations& AllGenerations()
{
    static union Immortal {
        Immortal() : value() {}
        ~Immortal() {}
        Generations value;
    } immortal;
    return immortal.value;
}

} // namespace

Tracked::Tracked()
{
    Generations& all = AllGenerations();
    if (all.unused.empty()) {
        generation = &all.cells.emplace_back(0);
        return;
    }
    generation = all.unused.back();
    all.unused.pop_back();
}

Tracked::~Tracked()
{
    ++*generation;
    AllGenerations().unused.push_back(generation);
}

} // namespace torvask
