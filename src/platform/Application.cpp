/*
 * Passes focus changes and quitting on to registered handlers.
 */
#include "platform/Application.h"

#include <utility>

namespace torvask {

void Application::SetFocus(bool focused)
{
    // Repeated reports of the same focus stop here.
    if (std::exchange(hasFocus, focused) == focused)
        return;
    // Looping over a copy lets a handler register another one meanwhile.
    for (const auto& handler : std::vector(pauseHandlers))
        handler(!focused);
}

void Application::RunQuitHandlers()
{
    const auto handlers = std::exchange(quitHandlers, {});
    for (auto handler = handlers.rbegin(); handler != handlers.rend(); ++handler)
        (*handler)();
}

} // namespace torvask
