/*
 * Owns the SDL window with its OpenGL ES context and turns SDL events into calls on Input. The
 * constructor sets hints, starts SDL, sets the GL attributes and only then opens the window, as
 * each step reads what was set before. When a step fails, Fail shuts SDL down itself, since a
 * constructor that throws gets no destructor call. Poll passes on all waiting events, with mouse
 * and fingers both fed as touches, and Present shows the finished frame.
 */
#include "engine/window/Window.h"

#include "engine/input/Input.h"

#include <SDL.h>
#include <fmt/core.h>

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>
#endif

namespace torvask {
namespace {

using FingerAction = Input::FingerAction;

// Finger ids are taken modulo this number, so no finger can get the mouse's id.
constexpr int mouseFinger = 999;

/// Under the address sanitiser only. SDL unloads the GL driver on quitting, and the leak check at exit would then
/// take what the driver still holds for lost: every library stays loaded until the process ends.
void KeepLibrariesLoaded()
{
#if defined(__SANITIZE_ADDRESS__)
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void*) {
            // RTLD_NOLOAD loads nothing new: the call only adds RTLD_NODELETE to a library already
            // there. The main program is listed with an empty name and passed over.
            if (library->dlpi_name && *library->dlpi_name)
                dlopen(library->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
#endif
}

void FeedFinger(const SDL_TouchFingerEvent& finger, Input& input)
{
    const FingerAction action = finger.type == SDL_FINGERDOWN ? FingerAction::Down
                                : finger.type == SDL_FINGERUP ? FingerAction::Up
                                                              : FingerAction::Move;
    input.FeedTouch(static_cast<int>(finger.fingerId % mouseFinger), action,
                    Vec2(finger.x, finger.y) * Input::ScreenSize());
    input.FeedHover(std::nullopt);
    input.SetOnDesktop(false);
}

void NoteWindowEvent(const SDL_WindowEvent& event, Input& input, WindowEvents& events)
{
    if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.event == SDL_WINDOWEVENT_FOCUS_LOST)
        events.focus = event.event == SDL_WINDOWEVENT_FOCUS_GAINED;
    if (event.event == SDL_WINDOWEVENT_LEAVE)
        input.FeedHover(std::nullopt);
}

} // namespace

bool ShowMessageWindow(const std::string& title, const std::string& text)
{
    // Some displays draw each line as it stands, however long: it is broken at the spaces here.
    constexpr std::size_t widest = 64;
    std::string wrapped;
    std::size_t lineStart = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t wordEnd = std::min(text.find_first_of(" \n", at), text.size());
        // A line that has text ends in a space here, and that space becomes the newline. After 60
        // characters, the space included, a word of 4 goes to the next line and a word of 3 stays.
        // A word longer than the limit is left whole on a line of its own.
        if (wrapped.size() > lineStart && wordEnd - at + wrapped.size() - lineStart >= widest) {
            wrapped.back() = '\n';
            lineStart = wrapped.size();
        }
        wrapped.append(text, at, wordEnd - at);
        if (wordEnd < text.size()) {
            wrapped += text[wordEnd];
            if (text[wordEnd] == '\n')
                lineStart = wrapped.size();
        }
        at = wordEnd + 1;
    }
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), wrapped.c_str(), nullptr) == 0;
}

Window::Window(const WindowOptions& options)
{
    // Hints are set before SDL_Init, which reads the driver's. The override priority beats a
    // driver named in the environment.
    if (options.offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // With SDL's handlers, SIGINT and SIGTERM arrive as SDL_QUIT; without them they keep their
    // usual effect.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, options.offscreen ? "1" : "0");
    // Otherwise SDL would report each finger as a mouse too, and it would be fed twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Lets the click that gives the window focus also press what lies under it.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        Fail("There is no display");
    // With no display SDL quietly picks a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // SDL_GetHint sees the environment as well, so a driver chosen there is accepted, even one
    // that shows nothing.
    if (!options.offscreen && !SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy")) {
        SDL_SetError("neither X11 nor Wayland answered");
        Fail("There is no display");
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0); // the world is drawn into a target of its own

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.size.x,
                              options.size.y, flags);
    context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context)
        Fail("There is no OpenGL ES 3 context");
    SDL_GL_SetSwapInterval(1);
}

Window::~Window()
{
    // Must come first, while the driver is still loaded. The context then goes before the window
    // it was made for.
    KeepLibrariesLoaded();
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
}

void Window::Fail(const char* what)
{
    // Put together before SDL_Quit, which may clear the error text.
    const std::string message = fmt::format("{}: {}", what, SDL_GetError());
    SDL_Quit();
    throw WindowError(message);
}

glm::ivec2 Window::Pixels() const
{
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    // At least 1 each way, so that a caller may divide by it.
    return glm::max(size, 1);
}

WindowEvents Window::Poll(Input& input)
{
    // Asked anew at every poll, so a resize needs no event of its own here.
    input.SetScreenPixels(Pixels());
    WindowEvents events;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
        case SDL_QUIT: events.quit = true; break;
        case SDL_WINDOWEVENT: NoteWindowEvent(event.window, input, events); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: FeedFinger(event.tfinger, input); break;
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: FeedPointer(event, input); break;
        case SDL_MOUSEWHEEL: input.FeedWheel(event.wheel.preciseY); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // SDL repeats SDL_KEYDOWN while a key is held, and the repeats are fed too.
            input.FeedKey(SDL_GetKeyName(event.key.keysym.sym), event.type == SDL_KEYDOWN);
            input.SetOnDesktop(true);
            break;
        case SDL_TEXTINPUT: input.FeedText(event.text.text); break;
        default: break;
        }
    }
    return events;
}

void Window::FeedPointer(const SDL_Event& event, Input& input) const
{
    int height = 1;
    // Mouse events count in window units, which differ from the pixels of Pixels() on a dense
    // display. Both axes are scaled by the height: in a window 720 high, a y of 360 becomes half
    // of layoutHeight.
    SDL_GetWindowSize(window, nullptr, &height);
    const bool moved = event.type == SDL_MOUSEMOTION;
    const Vec2 point = moved ? Vec2(event.motion.x, event.motion.y) : Vec2(event.button.x, event.button.y);
    const Vec2 position = point * (layoutHeight / static_cast<float>(std::max(height, 1)));
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;

    input.FeedHover(position);
    input.SetOnDesktop(true);
    // Moves are fed whether or not a button is held. The button is looked at only for button
    // events, as motion and button share a union.
    if (moved)
        input.FeedTouch(mouseFinger, FingerAction::Move, position);
    else if (event.button.button == SDL_BUTTON_LEFT)
        input.FeedTouch(mouseFinger, down ? FingerAction::Down : FingerAction::Up, position);
    else if (event.button.button == SDL_BUTTON_RIGHT)
        input.FeedKey(DesktopMapping::rightButton, down);
}

void Window::Present()
{
    // With the swap interval of 1 this can wait for the display, which paces the frames.
    SDL_GL_SwapWindow(window);
}

} // namespace torvask
