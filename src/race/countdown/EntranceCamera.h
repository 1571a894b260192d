// Stands in for the race camera during the entrance: circles the car, then settles into the race camera's place.
#pragma once

#include "engine/scene/Component.h"

namespace torvask {

class Camera;

class EntranceCamera : public Component {
public:
    /// `move` picks one of the moves in content/data/race/entrance.json. The camera holds the move's first view
    /// until `Roll`.
    EntranceCamera(int move, float duration, Object& followed, Camera& replaced);

    void Roll() { rolling = true; }

    void Created() override;
    void LateFrame() override;

private:
    int variant;
    float seconds;
    float elapsed = 0;
    bool rolling = false;
    Handle<Object> car;
    Handle<Camera> raceCamera;
    Handle<Camera> camera;
};

} // namespace torvask
