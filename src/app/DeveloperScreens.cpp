/*
 * Hands every caller the same list, made empty on the first call.
 */
#include "app/DeveloperScreens.h"

namespace torvask {

std::vector<std::function<void(GameManager&)>>& DeveloperScreens()
{
    static std::vector<std::function<void(GameManager&)>> screens;
    return screens;
}

} // namespace torvask
