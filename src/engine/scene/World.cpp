/*
 * Runs the component callbacks and carries out destruction in stages. New components are refreshed
 * at once, or gathered until the outermost Assembly ends. Each round of steps or frames first
 * starts the newcomers, then calls what is live and started. Doomed objects get their last
 * callbacks first, and their memory is freed after that.
 */
#include "engine/scene/World.h"

#include <exception>

namespace torvask {

Object* World::FindWithTag(std::string_view tag)
{
    for (const auto& object : Engine::Get<World>().objects)
        if (object->tag == tag && object->ActiveInHierarchy())
            return object.get();
    return nullptr;
}

Object& World::NewObject()
{
    return *objects.emplace_back(std::make_unique<Object>());
}

void World::Enlist(Component& component)
{
    components.push_back(&component);
    component.assembling = assemblyDepth > 0;
    if (component.assembling)
        assembled.push_back(&component);
    component.Refresh();
}

void World::EndAssembly()
{
    if (--assemblyDepth > 0)
        return;
    // Taken out first, so that an Assembly opened by one of the callbacks below gathers into an
    // empty list.
    const auto waiting = std::exchange(assembled, {});
    if (std::uncaught_exceptions() > 0)
        return; // half built: none of it may run
    for (const Handle<Component>& component : waiting) {
        if (component) {
            component->assembling = false;
            component->Refresh();
        }
    }
}

// The loops below go by index, because callbacks add to the lists.

void World::StartNewcomers()
{
    for (std::size_t i = 0; i < newcomers.size(); ++i) {
        Component* component = newcomers[i];
        // A component can be queued twice, or be disabled while it waits. One skipped for not
        // being live is queued again by Refresh when it next goes live.
        if (component && component->live && !component->started) {
            component->started = true;
            component->Start();
        }
    }
    newcomers.clear();
}

void World::Call(void (Component::*callback)())
{
    StartNewcomers();
    // A component added during this loop is reached but has not been started, so its first call
    // comes in the next round.
    for (std::size_t i = 0; i < components.size(); ++i)
        if (Component& component = *components[i]; component.live && component.started)
            (component.*callback)();
}

void World::FinishStep()
{
    for (Object* object : moved)
        object->FinishStepMove();
    moved.clear();
}

void World::DestroyScene()
{
    for (const auto& object : objects)
        if (!object->parent && !object->kept)
            Doom(*object);
    DestroyDoomed();
}

void World::DestroyEverything()
{
    DestroyScene();
    // Kept objects outlast the first pass, so the scene's own objects can still use them in
    // Destroyed.
    for (const auto& object : objects)
        object->kept = false;
    DestroyScene();
}

void World::DestroyDoomed()
{
    if (doomed.empty())
        return;
    for (std::size_t i = 0; i < doomed.size(); ++i)
        if (Object* object = doomed[i])
            Retire(*object);
    doomed.clear();

    // Parents are unlinked before anything is freed; a child made during the callbacks goes next time.
    for (const auto& object : objects) {
        if (!object->parent || object->gone == object->parent->gone)
            continue;
        if (!object->gone)
            Doom(*object);
        std::erase(object->parent->children, object.get());
        object->parent = nullptr;
    }
    // Must come before the objects are erased: the test reads each component's object, and the
    // object owns the component.
    std::erase_if(components, [](const Component* component) { return component->object->gone; });
    std::erase_if(objects, [](const auto& object) { return object->gone; });
}

void World::Retire(Object& object)
{
    // An object may be queued twice, or both by itself and through its parent; the flag lets its
    // callbacks run once. Its own components go before those of its children.
    if (std::exchange(object.gone, true))
        return;
    for (std::size_t i = 0; i < object.components.size(); ++i) {
        Component& component = *object.components[i];
        component.gone = true;
        component.Refresh();
        if (component.created)
            component.Destroyed();
    }
    for (std::size_t i = 0; i < object.children.size(); ++i)
        Retire(*object.children[i]);
}

} // namespace torvask
