// The start screen's drive: the car drifts from bend to bend, with the camera swinging round its tail.
#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace torvask {

class ParticleSystem;
class RunnerManager;
class WorldBend;

/// Its object travels forward as fast as the runner's street runs back under it. The street therefore stands still in
/// the world, and smoke, skid marks and reflections behave as they do in a race.
class StartCruise : public Component {
public:
    Handle<Object> car;
    /// Where the car's model goes.
    Handle<Object> pivot;
    Handle<Object> camera;
    std::vector<Handle<ParticleSystem>> tyreSmoke;
    /// As the street's: the drive goes on while time stops.
    bool realTime = false;

    void Created() override;
    void Enabled() override;
    void Step() override;
    void Frame() override;

private:
    void Advance(float seconds);
    void Pose();

    Handle<RunnerManager> runner;
    Handle<WorldBend> bend;
    float seconds = 0;
};

/// The street, the pivot of the car and the camera rig, under a new object.
StartCruise& BuildStartCruise(Object* parent = nullptr);

} // namespace torvask
