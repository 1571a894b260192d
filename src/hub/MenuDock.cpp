/*
 * Keeps the dock's buttons in one list for the whole program, sorted as they are added, so that
 * readers get them in order without sorting.
 */
#include "hub/MenuDock.h"

#include <algorithm>
#include <vector>

namespace torvask {
namespace {

std::vector<DockEntry>& Registered()
{
    // Built on the first call, so a feature may register a button however early it runs.
    static std::vector<DockEntry> entries;
    return entries;
}

} // namespace

void MenuDock::Add(DockEntry entry)
{
    std::vector<DockEntry>& entries = Registered();
    // Registering a layout again replaces its old button, so a hub built twice shows no
    // duplicates.
    std::erase_if(entries, [&entry](const DockEntry& known) { return known.layout == entry.layout; });
    // Equal orders keep their order of registration: adding 20 to 10, 20, 30 places it after the
    // existing 20.
    const auto place = std::ranges::upper_bound(entries, entry.order, {}, &DockEntry::order);
    entries.insert(place, std::move(entry));
}

std::span<const DockEntry> MenuDock::Entries()
{
    // The span views the live list, so a later Add or Clear can invalidate it.
    return Registered();
}

void MenuDock::Clear()
{
    Registered().clear();
}

} // namespace torvask
