#include "engine/render/Drawable.h"

#include <vector>

namespace torvask {
namespace {

std::vector<const Drawable*>& Registry()
{
    // Room for a whole scene, so that switching things on in a race never allocates.
    static std::vector<const Drawable*> drawables = [] {
        std::vector<const Drawable*> empty;
        empty.reserve(4096);
        return empty;
    }();
    return drawables;
}

} // namespace

std::span<const Drawable* const> Drawable::AllLive()
{
    return Registry();
}

void Drawable::Enabled()
{
    slot = Registry().size();
    Registry().push_back(this);
}

void Drawable::Disabled()
{
    Registry()[slot] = Registry().back();
    Registry()[slot]->slot = slot;
    Registry().pop_back();
}

} // namespace torvask
