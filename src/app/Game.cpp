/*
 * Brings up the engine's systems, the content and the shell, then runs the game a frame at a time
 * until it quits. Each frame lets the background and the backend deliver first, then runs the
 * engine, and saves the store's new changes after that. The window and the renderer are made when
 * first needed, so a frame that draws nothing makes neither.
 */
#include "app/Game.h"

#include "app/ShellAssembly.h"
#include "engine/content/Content.h"
#include "engine/content/ContentCheck.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/Ui.h"
#include "platform/Backend.h"
#include "platform/Platform.h"

#include <cstdio>

namespace torvask {

glm::ivec2 ParseWindowSize(const std::string& text)
{
    constexpr int smallest = 64;
    constexpr int largest = 8192;
    glm::ivec2 size;
    char extra = 0;
    // The trailing %c catches leftovers: 1280x720 fills two fields and passes, 1280x720p fills
    // three and is refused. Five characters at most keep the numbers from overflowing.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &extra) != 2 ||
        size != glm::clamp(size, smallest, largest))
        throw std::invalid_argument("--size takes a width and a height, such as 1280x720, not \"" + text + "\"");
    return size;
}

Game::Game(Platform& device, GameOptions gameOptions)
    : platform(device), options(std::move(gameOptions)), engine(options.seed)
{
    Engine::Get<Input>().SetScreenPixels(options.window.size);
    // A finger on the glass when the focus goes is never seen to lift.
    platform.application.OnPause([](bool paused) {
        if (paused)
            Engine::Get<Input>().EndTouches();
    });
    AddSystems();
    Content::CheckFiles();
    Content::LoadAllTunings();
    StartShell();
}

void Game::AddSystems()
{
    engine.Add<Physics>();
    engine.Add<ui::Ui>();
    engine.Add<ScreenCapture>();
    engine.Add<AudioSystem>(options.sound);
}

void Game::RunFrame()
{
    if (!running)
        return;
    platform.background.Deliver();
    platform.backend->Deliver();
    engine.RunFrame();
    if (auto& capture = Engine::Get<ScreenCapture>(); capture.IsWanted())
        capture.Deliver(Draw().Capture());
    platform.store.SaveNewChanges();
    if (platform.application.QuitRequested())
        Quit();
}

bool Game::Quit()
{
    // Cleared first, so a later RunFrame does nothing. The handlers run before the wait and the
    // save, so what they change can still be sent and stored.
    running = false;
    platform.application.RunQuitHandlers();
    // The upload of the record at quit may take this long before the process ends without it.
    platform.backend->Finish(std::chrono::seconds(3));
    return platform.store.Save();
}

Window& Game::GetWindow()
{
    return window ? *window : window.emplace(options.window);
}

Renderer& Game::Draw()
{
    // The window is asked for first, so it exists before the renderer is made.
    const glm::ivec2 pixels = GetWindow().Pixels();
    if (!renderer)
        renderer.emplace();
    ui::Ui::Draw(canvas);
    renderer->Draw(pixels, canvas);
    return *renderer;
}

} // namespace torvask
