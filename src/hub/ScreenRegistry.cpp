/*
 * Holds the registered screens, panes and back-out actions, and answers the back key's questions
 * about them. A pane with no screen of its own is a prompt; prompts and panes share one list and
 * one closing routine, CloseTop. Closing depends on the order set by depth and on each pane's
 * close reporting truthfully whether it was open.
 */
#include "hub/ScreenRegistry.h"

#include <algorithm>
#include <stdexcept>

namespace torvask {

void ScreenRegistry::Add(Screen screen)
{
    if (std::ranges::any_of(screens, [&](const Screen& known) { return known.state == screen.state; }))
        throw std::logic_error("the screen " + std::string(NameOf(screen.state)) + " is registered twice");
    screens.push_back(std::move(screen));
}

void ScreenRegistry::Add(Pane pane)
{
    panes.push_back(std::move(pane));
}

void ScreenRegistry::OnBackOut(std::function<void()> action)
{
    // Actions cannot be removed again, so whatever one captures must live as long as the registry
    // may call it.
    backOut.push_back(std::move(action));
}

const Screen& ScreenRegistry::Of(MenuState state) const
{
    for (const Screen& screen : screens)
        if (screen.state == state)
            return screen;
    // One shared default for unregistered states. Its state field reads Menu whatever was asked
    // for, so do not use it to identify the screen.
    static const Screen unregistered;
    return unregistered;
}

bool ScreenRegistry::ClosePrompt() const
{
    // An empty state matches only panes whose over is empty, which are the prompts.
    return CloseTop(std::nullopt);
}

bool ScreenRegistry::ClosePaneOver(MenuState state) const
{
    return CloseTop(state);
}

bool ScreenRegistry::CloseTop(std::optional<MenuState> over) const
{
    std::vector<const Pane*> candidates;
    for (const Pane& pane : panes)
        if (pane.close && pane.over == over)
            candidates.push_back(&pane);
    // The front first; of two in one panel, the one registered first.
    if (depth)
        std::ranges::stable_sort(candidates, std::ranges::greater(),
                                 [this](const Pane* pane) { return depth(pane->panel); });
    // Stops at the first close that returns true, so one key press closes one pane. With depths 5,
    // 9 and 9, the two at 9 are asked first, in order of registration.
    return std::ranges::any_of(candidates, [](const Pane* pane) { return pane->close(); });
}

bool ScreenRegistry::HoldsBack(MenuState state) const
{
    return std::ranges::any_of(panes, [state](const Pane& pane) {
        // A prompt can hold the key back on any screen, a pane only on its own. The callback is
        // tested first, because calling an empty std::function throws.
        return pane.holdsBack && (!pane.over || pane.over == state) && pane.holdsBack();
    });
}

void ScreenRegistry::BackOut() const
{
    // Runs in order of registration; an action that throws keeps the later ones from running.
    for (const auto& action : backOut)
        action();
}

} // namespace torvask
