/*
 * Enlists the body with Physics while it is enabled.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"

namespace torvask {

void RigidBody::MovePosition(Vec3 target)
{
    // Assigned, not added: displacements from earlier Move calls are dropped.
    sweep = target - GetObject().Position();
}

void RigidBody::Enabled()
{
    Engine::Get<Physics>().bodies.push_back(this);
}

void RigidBody::Disabled()
{
    // A leftover sweep would shift the body when it is enabled again.
    sweep = {};
    std::erase(Engine::Get<Physics>().bodies, this);
}

} // namespace torvask
