// The application's life: being sent to the background, coming back, and quitting.
#pragma once

#include <functional>
#include <vector>

namespace torvask {

/// Handlers are never removed, so they belong to things that last as long as the game: the hub's managers.
class Application {
public:
    /// Told true when the focus is lost, false when it returns.
    void OnPause(std::function<void(bool paused)> handler) { pauseHandlers.push_back(std::move(handler)); }
    /// Called once, while the whole game still exists, newest handler first.
    void OnQuit(std::function<void()> handler) { quitHandlers.push_back(std::move(handler)); }

    /// The game ends after this frame.
    void Quit() { quitRequested = true; }
    bool QuitRequested() const { return quitRequested; }

    void SetFocus(bool focused);
    void RunQuitHandlers();

private:
    std::vector<std::function<void(bool)>> pauseHandlers;
    std::vector<std::function<void()>> quitHandlers;
    bool hasFocus = true;
    bool quitRequested = false;
};

} // namespace torvask
