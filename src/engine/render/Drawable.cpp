/*
 * Keeps the list of live drawables that drawing and preparing walk. Each one remembers its slot,
 * so switching off swaps in the last entry instead of searching, and the list keeps no lasting
 * order. A request to prepare is a flag that PrepareRequested clears, so several requests before
 * it count as one.
 */
#include "engine/render/Drawable.h"

#include "engine/scene/ObjectPool.h"

#include <utility>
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

bool preparing = false;

/// What `object` would show if it were switched on.
void PrepareShown(const Object& object, DrawPreparer& preparer)
{
    object.ForEach<Drawable>([&](const Drawable& drawable) {
        if (drawable.IsEnabled())
            drawable.PrepareToDraw(preparer);
    });
    // Only the objects below are asked whether they are active, not the one handed in.
    for (const Object* child : object.Children())
        if (child->ActiveSelf())
            PrepareShown(*child, preparer);
}

} // namespace

void Drawable::PrepareAtNextDraw()
{
    preparing = true;
}

void Drawable::PrepareRequested(DrawPreparer& preparer)
{
    if (!std::exchange(preparing, false))
        return;
    for (const Drawable* drawable : AllLive())
        drawable->PrepareToDraw(preparer);
    ObjectPool::ForEachInstance([&](const Object& instance) { PrepareShown(instance, preparer); });
}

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
    // The moved entry must learn its new slot before the pop. If this is the last entry, it is
    // merely written onto itself.
    Registry()[slot] = Registry().back();
    Registry()[slot]->slot = slot;
    Registry().pop_back();
}

} // namespace torvask
