// What the rival sees and feels: the rays ahead of it, and its collisions.
#pragma once

#include "race/rival/SensorFan.h"

namespace torvask {

class RivalAI;
enum class RivalAIState;

// Brakes for traffic ahead, steers away from traffic at a corner, and counter-steers at a wall.
class AISensor : public SensorFan {
public:
    using SensorFan::SensorFan;

    void Created() override;
    void Frame() override;

private:
    void WatchSide(Beam beam, float steering, RivalAIState turning);

    Handle<RivalAI> AI;
};

// Slows the rival by what it has hit.
class RivalCollisionCheck : public Component {
public:
    void CollisionEnter(const Collision& collision) override;

private:
    void SlowDownTo(float share);
};

} // namespace torvask
