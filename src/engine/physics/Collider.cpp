/*
 * Keeps the collider in the list of Physics while it is enabled, and remembers the body it belongs
 * to. Place reads the object's pose anew on each call, whereas `placed` is left to Physics.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Object.h"

namespace torvask {

void Collider::Enabled()
{
    body = GetObject().GetInParents<RigidBody>();
    Engine::Get<Physics>().colliders.push_back(this);
}

// Again, for a body that was added after its collider.
void Collider::Start()
{
    body = GetObject().GetInParents<RigidBody>();
}

void Collider::Disabled()
{
    std::erase(Engine::Get<Physics>().colliders, this);
}

PlacedShape Collider::Place() const
{
    const Object& owner = GetObject();
    return {shape, owner.Position(), owner.Rotation(), owner.Scale()};
}

} // namespace torvask
