// A small trigger on a rear corner of the player's car. Touching traffic or a wall sparks and breaks the drift chain,
// and nothing scores for as long as it scrapes along the wall.
#pragma once

#include "engine/scene/Component.h"

namespace torvask {

class ParticleSystem;
class PlayerHandler;

class HitboxSpark : public Component {
public:
    // `outward` is the world direction of the wall on this side. `sparks` may be empty.
    HitboxSpark(Vec3 outward, Handle<ParticleSystem> sparks) : direction(outward), spark(sparks) {}

    void Created() override;
    void Step() override;
    void TriggerEnter(Object& other) override;
    void TriggerExit(Object& other) override;

private:
    Vec3 direction;
    Handle<ParticleSystem> spark;
    Handle<PlayerHandler> player;
    bool playerHit = false;
};

} // namespace torvask
