// The whole game, put together: what the window's loop and the driver both run.
#pragma once

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/render/Canvas.h"
#include "engine/render/Renderer.h"
#include "engine/window/Window.h"

#include <optional>

namespace torvask {

class Platform;

struct GameOptions {
    WindowOptions window;
    std::uint64_t seed = 1;
    AudioSystem::Output sound = AudioSystem::Output::Silent;
};

/// "1280x720"; throws std::invalid_argument for anything else.
glm::ivec2 ParseWindowSize(const std::string& text);

class Game {
public:
    /// Loads the content, and throws ContentError when any is bad. The first scene is built in the first frame.
    Game(Platform& device, GameOptions gameOptions);

    /// False once the game has quit.
    bool IsRunning() const { return running; }
    void RunFrame();
    /// Runs the quit handlers and saves. Returns false when the save failed.
    bool Quit();

    // The window is opened when one of these first needs it.
    Window& GetWindow();
    Renderer& Draw();

private:
    void AddSystems();

    Platform& platform;
    GameOptions options;
    std::optional<Window> window;
    std::optional<Renderer> renderer;
    Engine engine;
    Canvas canvas;
    bool running = true;
};

} // namespace torvask
