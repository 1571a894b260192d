// The window with its OpenGL ES 3 context, and the source of the player's input.
#pragma once

#include "engine/math/Math.h"

#include <stdexcept>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace torvask {

class Input;

class WindowError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

struct WindowOptions {
    std::string title;
    glm::ivec2 size{1280, 720};
    bool fullscreen = false;
    /// Draws to memory, and needs no display.
    bool offscreen = false;
};

/// What happened to the window itself since the last poll.
struct WindowEvents {
    /// Closed, interrupted or told to terminate.
    bool quit = false;
    std::optional<bool> focus;
};

/// A window of its own that tells the player why the game must stop, and waits for them to close it. Needs no
/// `Window`; false where there is no display to show it on.
bool ShowMessageWindow(const std::string& title, const std::string& text);

class Window {
public:
    /// Makes its context current; throws WindowError when there is none to be had.
    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    glm::ivec2 Pixels() const;
    WindowEvents Poll(Input& input);
    void Present();

private:
    void FeedPointer(const SDL_Event& event, Input& input) const;
    [[noreturn]] void Fail(const char* what);

    SDL_Window* window = nullptr;
    void* context = nullptr;
};

} // namespace torvask
