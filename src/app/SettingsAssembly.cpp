#include "app/SettingsAssembly.h"

#include "engine/scene/Object.h"
#include "shell/hub/GameManager.h"
#include "shell/pause/PauseMenuManager.h"

namespace torvask {

void AddSettings(GameManager& hub)
{
    hub.pauseMenuManager = hub.GetObject().Add<PauseMenuManager>();
}

} // namespace torvask
