// Owns every object and gives the components their callbacks in order. Game code goes through Object and Scenes.
#pragma once

#include "engine/core/Engine.h"
#include "engine/scene/Object.h"

namespace torvask {

class World : public System {
public:
    std::size_t ObjectCount() const { return objects.size(); }
    /// The first active object with that tag, or null.
    static Object* FindWithTag(std::string_view tag);

private:
    friend class Assembly;
    friend class Component;
    friend class Engine;
    friend class Object;
    friend class Scenes;

    Object& NewObject();
    void Enlist(Component& component);
    void AwaitStart(Component& component) { newcomers.push_back(&component); }
    void NoteMoved(Object& object) { moved.push_back(&object); }
    void Doom(Object& object) { doomed.push_back(&object); }
    void BeginAssembly() { ++assemblyDepth; }
    void EndAssembly();

    void StartNewcomers();
    void RunStep() { Call(&Component::Step); }
    void FinishStep();
    void RunFrame() { Call(&Component::Frame); }
    void RunLateFrame() { Call(&Component::LateFrame); }
    void Call(void (Component::*callback)());

    void DestroyScene();
    void DestroyEverything();
    void DestroyDoomed();
    void Retire(Object& object);

    std::vector<std::unique_ptr<Object>> objects;
    std::vector<Component*> components; // in the order they were added
    std::vector<Handle<Component>> assembled;
    std::vector<Handle<Component>> newcomers;
    std::vector<Object*> moved;
    std::vector<Handle<Object>> doomed;
    int assemblyDepth = 0;
};

} // namespace torvask
