// A car in the way: dropped onto the road far ahead, where it settles and then creeps forward.
#pragma once

#include "engine/scene/Component.h"

namespace torvask {

class RigidBody;

/// On the same object as the car's body and its collider, which is tagged "Traffic".
class Traffic : public Component {
public:
    /// The player hit it: it vanishes until it is handed out again.
    void DisableCollision();
    /// The rival hit it: for a second the rival passes through all traffic.
    void DisableCollisionTemprorary();
    bool IsPresent() const { return present; }

    /// Settled and driving.
    bool spawned = false;

    void Spawned() override;
    void Despawned() override;
    void Step() override;

private:
    void SetSettled(bool value);
    void SetPresent(bool value);

    Handle<RigidBody> rb;
    bool present = true;
};

} // namespace torvask
