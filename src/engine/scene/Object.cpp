/*
 * Keeps a tree of objects consistent and turns changes of activity into component callbacks.
 * Attaching, enabling, activating and reparenting lead to Component::Refresh, which compares the
 * state a component should have with the one it was last told. Transforms are stored relative to
 * the parent, and world values are worked out up the chain on request. The pose before a physics
 * step's moves is noted, turned into an offset when the step finishes, and read by Drawn between
 * steps.
 */
#include "engine/scene/Object.h"

#include "engine/content/ContentError.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"

#include <fmt/core.h>

namespace torvask {
namespace {

// Nothing drives this far in one step, so such a move is a jump.
constexpr float longestGlide = 20;

} // namespace

void Component::SetEnabled(bool value)
{
    enabled = value;
    if (object)
        Refresh();
}

void Component::Refresh()
{
    if (assembling)
        return;
    if (!created && !gone && object->ActiveInHierarchy()) {
        created = true;
        Created();
    }
    // Worked out after Created has run, since that callback may itself disable the component or
    // deactivate its object; Enabled is then not given.
    const bool shouldLive = created && enabled && !gone && object->ActiveInHierarchy();
    if (shouldLive == live)
        return;
    // Stored before the callbacks, so that a Refresh they cause compares against the new state and
    // does not repeat them.
    live = shouldLive;
    if (!live) {
        Disabled();
        return;
    }
    if (!started)
        Engine::Get<World>().AwaitStart(*this);
    Enabled();
}

Object& Object::Create(std::string name, Object* parent)
{
    Object& object = Engine::Get<World>().NewObject();
    object.name = std::move(name);
    object.SetParent(parent);
    return object;
}

void Object::Destroy()
{
    Engine::Get<World>().Doom(*this);
}

void Object::DestroyChildren()
{
    for (Object* child : children)
        child->Destroy();
}

void Object::SetLayerOfTree(int value)
{
    layer = value;
    for (Object* child : children)
        child->SetLayerOfTree(value);
}

void Object::SetActive(bool value)
{
    if (activeSelf == value)
        return;
    activeSelf = value;
    Teleported();
    // The flags of the whole tree are settled before the first callback, so a component that asks
    // about an object below this one gets the new answer.
    RefreshActivity();
    RefreshComponents();
}

void Object::RefreshActivity()
{
    activeInHierarchy = activeSelf && (!parent || parent->activeInHierarchy);
    for (Object* child : children)
        child->RefreshActivity();
}

// By index: a callback may add components and children.
void Object::RefreshComponents()
{
    for (std::size_t i = 0; i < components.size(); ++i)
        components[i]->Refresh();
    for (std::size_t i = 0; i < children.size(); ++i)
        children[i]->RefreshComponents();
}

Component& Object::Attach(std::unique_ptr<Component> component)
{
    Component& added = *components.emplace_back(std::move(component));
    added.object = this;
    Engine::Get<World>().Enlist(added);
    return added;
}

void Object::SetParent(Object* newParent, bool keepWorldPose)
{
    // Read through the old parent, before the link changes. With plain offsets, local x 2 under a
    // parent at x 10 is world x 12; under a new parent at x 5, keeping the pose makes the local x
    // 7.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    if (parent)
        std::erase(parent->children, this);
    parent = newParent;
    if (parent)
        parent->children.push_back(this);
    if (keepWorldPose) {
        SetPosition(position);
        SetRotation(rotation);
    }
    Teleported();
    RefreshActivity();
    RefreshComponents();
}

Object* Object::Find(std::string_view descendant) const
{
    for (Object* child : children)
        if (Object* match = child->name == descendant ? child : child->Find(descendant))
            return match;
    return nullptr;
}

Object& Object::Require(std::string_view descendant) const
{
    if (Object* match = Find(descendant))
        return *match;
    throw ContentError(fmt::format("{}: has no node \"{}\"", name, descendant));
}

void Object::SetLocalPosition(Vec3 value)
{
    NoteStepMove();
    localPosition = value;
}

void Object::SetLocalRotation(const Quat& value)
{
    NoteStepMove();
    localRotation = glm::normalize(value);
}

void Object::SetRotation(const Quat& value)
{
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * value : value);
}

Vec3 Object::TransformPoint(Vec3 local) const
{
    const Vec3 inParent = localPosition + localRotation * (localScale * local);
    return parent ? parent->TransformPoint(inParent) : inParent;
}

Vec3 Object::InverseTransformPoint(Vec3 world) const
{
    const Vec3 inParent = parent ? parent->InverseTransformPoint(world) : world;
    Vec3 local = glm::conjugate(localRotation) * (inParent - localPosition);
    for (int axis = 0; axis < 3; ++axis)
        local[axis] = localScale[axis] == 0 ? 0 : local[axis] / localScale[axis];
    return local;
}

void Object::NoteStepMove()
{
    // The first move in a step records the pose and later ones leave it, so the easing covers them
    // all. The setters must call this before they write.
    if (!Time::InStep() || movedInStep == Time::StepCount())
        return;
    movedInStep = Time::StepCount();
    stepPosition = localPosition;
    stepRotation = localRotation;
    Engine::Get<World>().NoteMoved(*this);
}

void Object::FinishStepMove()
{
    // Going from x 2 to x 5 leaves -3 here. The rotation likewise becomes the turn that, applied
    // to the new one, gives the old.
    stepPosition -= localPosition;
    stepRotation = stepRotation * glm::conjugate(localRotation);
    if (glm::length(stepPosition) > longestGlide)
        Teleported();
}

void Object::Teleported()
{
    jumpedInStep = Time::StepCount();
}

DrawnPose Object::Drawn() const
{
    DrawnPose pose{localPosition, localRotation, localScale};
    if (movedInStep == Time::StepCount() && jumpedInStep != movedInStep && !Time::InStep()) {
        // With a step fraction of 0.25, behind is 0.75, so a move from x 2 to x 5 is drawn at 5 -
        // 3 * 0.75 = 2.75.
        const float behind = 1 - Time::StepFraction();
        pose.position += glm::dvec3(stepPosition * behind);
        pose.rotation = Lerp(Quat(), stepRotation, behind) * localRotation;
    }
    if (!parent)
        return pose;
    const DrawnPose above = parent->Drawn();
    const glm::dvec3 offset = glm::dquat(above.rotation) * (glm::dvec3(above.scale) * pose.position);
    return {above.position + offset, above.rotation * pose.rotation, above.scale * pose.scale};
}

Assembly::Assembly()
{
    Engine::Get<World>().BeginAssembly();
}

Assembly::~Assembly() noexcept(false)
{
    // May run Created and Enabled callbacks, which can throw; without noexcept(false) that would
    // terminate the program.
    Engine::Get<World>().EndAssembly();
}

} // namespace torvask
