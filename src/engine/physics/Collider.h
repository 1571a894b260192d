// A box or sphere that is solid, or a trigger. It belongs to the nearest RigidBody at or above its object, if any.
//
// A collision is reported to the body's object; a trigger event to the objects of the two colliders themselves.
// Of any two colliders that are to meet, one must have a body.
#pragma once

#include "engine/physics/Shapes.h"
#include "engine/scene/Component.h"

namespace torvask {

class RigidBody;

class Collider : public Component {
public:
    explicit Collider(Shape localShape, bool trigger = false) : shape(localShape), isTrigger(trigger) {}

    Shape shape;
    bool isTrigger;
    /// When above 0 it is a barrier of panels this long, along the world's Z: what scrapes along it hits each anew.
    float panelLength = 0;

    void Enabled() override;
    void Start() override;
    void Disabled() override;

private:
    friend class Physics;

    PlacedShape Place() const;

    Handle<RigidBody> body;
    PlacedShape placed; // as of the running physics step
};

} // namespace torvask
