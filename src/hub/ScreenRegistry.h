// The one door for screens. Each feature registers its screens here (the state, its panels, what the back key does
// there, whether time stops) and its prompts and detail panes, and the hub and the panel manager only dispatch.
//
//     Hub().screens.Add(Screen{.state = MenuState::Inventory, .panels = {"twInventory"}});
//     Hub().screens.Add(Pane{.panel = "twInventory", .over = MenuState::Inventory, .close = [this] { return Close();
//     }});
//
// docs/ARCHITECTURE.md says more.
#pragma once

#include "data/Enums.h"
#include "hub/GameStates.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace torvask {

/// What a screen's back key did.
enum class BackKey {
    Kept,   ///< it was dealt with on the screen, and nothing else happens
    Left,   ///< the screen is being left: what was opened over it closes
    ToMenu, ///< as a screen that registers nothing: to the main menu where the screen offers the way, then as Left
};

struct Screen {
    MenuState state = MenuState::Menu;
    /// Shown on this screen, and faded in when it is entered, besides what content/data/shell/panels.json lists. A
    /// name that the panels' layout does not have gets an empty panel of its own, above the other screens.
    std::vector<std::string> panels;
    /// What the back key does there, once the prompts and the screen's panes have had it. Empty: `ToMenu`.
    std::function<BackKey()> back;
    /// The back key leads from it to the main menu.
    bool wayBack = true;
    /// The key goes to `back` before any prompt, and nothing else happens (the consent, the quit prompt).
    bool backFirst = false;
    /// Entering it stops the game (`GState` is `Pause`); the screen that stops it also brings it back.
    bool stopsTime = false;
    /// Its first-visit tutorial, which starts when a wipe has brought the player there.
    TutorialType tutorial = TutorialType::None;
};

/// A prompt (over any screen) or a detail pane (over one screen). The back key closes the top one that is open.
struct Pane {
    /// Its panel: the one drawn in front is on top.
    std::string panel;
    /// The screen it lies over; a prompt lies over any.
    std::optional<MenuState> over;
    /// Closes it when it is open, and says whether it was.
    std::function<bool()> close;
    /// While it answers true, the back key does nothing at all.
    std::function<bool()> holdsBack;
};

class ScreenRegistry {
public:
    /// One registration a state: a second one is a fault of the program, and throws.
    void Add(Screen screen);
    void Add(Pane pane);
    /// Runs whenever the back key leads off a screen (as `BackKey::Left`).
    void OnBackOut(std::function<void()> action);

    /// The registered screen, or one with no registration's defaults.
    const Screen& Of(MenuState state) const;
    std::span<const Screen> Screens() const { return screens; }

    /// The back key: true when a prompt, or a pane over `state`, was closed, the top one first.
    bool ClosePrompt() const;
    bool ClosePaneOver(MenuState state) const;
    bool HoldsBack(MenuState state) const;
    void BackOut() const;

    /// Where a panel lies in the panels' layout, the front the highest. The panel manager sets it.
    std::function<int(std::string_view panel)> depth;

private:
    bool CloseTop(std::optional<MenuState> over) const;

    std::vector<Screen> screens;
    std::vector<Pane> panes;
    std::vector<std::function<void()>> backOut;
};

} // namespace torvask
