// Makes an object move in the physics step, where solid colliders stop it. Contacts shove it but never turn it.
#pragma once

#include "engine/scene/Component.h"

namespace torvask {

class RigidBody : public Component {
public:
    bool useGravity = true;
    /// Neither gravity nor a contact changes its height.
    bool freezeHeight = false;
    /// Of two bodies that meet, the lighter gives way more.
    float mass = 1;
    Vec3 velocity;

    /// Sweeps the body that far in the coming physics step, on top of its velocity.
    void Move(Vec3 displacement) { sweep += displacement; }
    void MovePosition(Vec3 target);
    /// The sum of the outward faces of the still solid colliders (walls, not other bodies) that stopped it in the last
    /// physics step: zero if none did.
    Vec3 Stopped() const { return stopped; }

    void Enabled() override;
    void Disabled() override;

private:
    friend class Physics;

    Vec3 sweep;
    Vec3 stopped;
};

} // namespace torvask
