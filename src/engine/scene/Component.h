// A behaviour attached to an Object, and the callbacks that the engine gives it.
#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Math.h"

namespace torvask {

class Object;

/// A solid contact that has just begun.
struct Collision {
    Object& other; ///< carries the other collider
    Vec3 point;
    Vec3 normal; ///< away from the other collider
};

class Component : public Tracked {
public:
    /// Not yet set inside the constructor: work that needs the object belongs in Created.
    Object& GetObject() const { return *object; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Created, enabled and on an object that is active in the hierarchy.
    bool IsLive() const { return live; }

    /// Once, when the object is first active and the Assembly around it, if any, is complete.
    virtual void Created() {}
    virtual void Enabled() {}
    /// Once, before the first live step or frame.
    virtual void Start() {}
    virtual void Step() {}
    virtual void Frame() {}
    virtual void LateFrame() {}
    virtual void Disabled() {}
    /// Only for a component that was Created. Everything that goes with it still exists.
    virtual void Destroyed() {}

    virtual void CollisionEnter(const Collision&) {}
    /// `other` carries the other collider.
    virtual void TriggerEnter(Object& /*other*/) {}
    virtual void TriggerStay(Object& /*other*/) {}
    virtual void TriggerExit(Object& /*other*/) {}

    /// Handed out by, or returned to, an ObjectPool.
    virtual void Spawned() {}
    virtual void Despawned() {}

private:
    friend class Object;
    friend class World;

    /// Gives the callbacks that bring the component in line with its object's activity.
    void Refresh();

    Object* object = nullptr;
    bool enabled = true;
    bool assembling = false;
    bool created = false;
    bool live = false;
    bool started = false;
    bool gone = false;
};

} // namespace torvask
