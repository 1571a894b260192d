// Puts together the pause menu, the settings, photo mode and the app's services.
#pragma once

namespace torvask {

class CameraManager;
class GameManager;

void AddSettings(GameManager& hub);
/// Has the garage's cameras follow the graphic settings. For each load of the home scene.
void AddHomeGraphics(const CameraManager& cameras);

} // namespace torvask
