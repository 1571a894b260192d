// The endless street that runs past behind the start screen.
#pragma once

#include "engine/core/Time.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace torvask {

class RunnerManager : public Component {
public:
    float speed = 45;
    /// Runs on real time, as the frames go, and not on the physics steps: for a street that plays while time stops.
    bool realTime = false;
    float chunkLenght = 60;
    /// The models of the pieces, in the order they are laid.
    std::vector<std::string> chunks;

    void Generate();
    void Flush();
    /// Moves a piece that has passed to the far end of the row.
    void Despawn(Object& piece);

    void Start() override { Generate(); }
    void Step() override
    {
        if (!realTime)
            Advance(Time::Delta());
    }
    void Frame() override
    {
        if (realTime)
            Advance(Time::RealDelta());
    }

private:
    void Advance(float seconds);

    Handle<Object> lastChunk;
    std::vector<Handle<Object>> listGenerated;
};

} // namespace torvask
