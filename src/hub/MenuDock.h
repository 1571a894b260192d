// The main menu's dock: one button for each feature that lives beside the races (the store, supply drops, news...).
//
// A feature registers its own button from its assembly, and its look (name, icon, caption) is a layout of its own:
//
//     MenuDock::Add({.layout = "rewards/dock_supplies", .order = 20, .open = [] { ... }, .badge = [] { ... }});
//
// The menu lays the buttons out by `order` the next time it is entered.
#pragma once

#include <functional>
#include <span>
#include <string>

namespace torvask {

struct DockEntry {
    /// Under content/layouts: one button, named after what it opens.
    std::string layout;
    /// Smaller first.
    int order = 0;
    std::function<void()> open;
    /// Lights the button's badge while it says there is something to claim. May be empty.
    std::function<bool()> badge;
    /// Brings the feature up to date before the badge is asked.
    std::function<void()> refresh;
};

class MenuDock {
public:
    static void Add(DockEntry entry);
    /// In order.
    static std::span<const DockEntry> Entries();
    /// For tests that build the hub more than once.
    static void Clear();
};

} // namespace torvask
