// Puts the world map together: its managers on the hub, and its camera and initialiser in the home scene.
#pragma once

namespace torvask {

class GameManager;
class Object;
class RunnerManager;

void AddWorldMap(GameManager& hub);
// At each load of the home scene.
void BuildHomeWorldMap(Object& stagesCamera, RunnerManager* runner);

} // namespace torvask
