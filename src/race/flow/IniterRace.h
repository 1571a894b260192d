// Sets a race scene up, puts the cars on the road and starts the race.
#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

namespace torvask {

class EntranceCamAnimation;
class RaceMapData;

/// Must start before the cameras, which look for the cars, and before IniterRace, which clears `isGameOver`.
class PlayerSpawner : public Component {
public:
    void Start() override;
};

class IniterRace : public Component {
public:
    Handle<EntranceCamAnimation> camAnimation;
    Handle<RaceMapData> raceMapData;

    void Created() override;
    void Start() override;

private:
    Routine Begin();
};

} // namespace torvask
