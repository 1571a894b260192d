// Components of a few lines that a scene's builder can put on any object.
#pragma once

#include "engine/scene/Component.h"

namespace torvask {

class LookUpTarget : public Component {
public:
    Handle<Object> target;

    void Frame() override;
};

/// Keeps its object unturned, whatever the parent does.
class IdleRotator : public Component {
public:
    void LateFrame() override;
};

class Movement : public Component {
public:
    /// Metres a second.
    Vec3 movementVector;

    void Frame() override;
};

/// Notices the frame in which the object's mesh, having been in some camera's view, is in none.
class VisibilityWatcher : public Component {
public:
    void LateFrame() override;

private:
    virtual void LeftView() = 0;

    bool wasSeen = false;
};

/// Switches the mesh off for good.
class BecameInvisible : public VisibilityWatcher {
    void LeftView() override;
};

/// Also destroys its object after 20 s in view.
class DestroyOnInvisible : public VisibilityWatcher {
    void Start() override;
    void LeftView() override;
};

/// A development aid: logs what enters its trigger.
class CollisionHitDebug : public Component {
public:
    bool debug = false;

    void TriggerEnter(Object& other) override;
};

} // namespace torvask
