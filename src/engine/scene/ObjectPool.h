// A named group of pools, one for each template, that hands objects out again instead of making new ones.
#pragma once

#include "engine/scene/Object.h"

#include <functional>

namespace torvask {

/// The group's name is its object's. Instances are that object's children, and go with it.
class ObjectPool : public Component {
public:
    /// Fills a new, inactive object with what the template consists of.
    using Factory = std::function<void(Object&)>;

    static ObjectPool& Create(std::string name);
    /// Null when the scene has no such group.
    static ObjectPool* Find(std::string_view name);

    /// Returns the number by which Spawn knows the template.
    int AddTemplate(std::string name, Factory factory, int preload);
    /// -1 when there is none.
    int TemplateIndex(std::string_view name) const;

    /// Places and activates an instance, then tells its components and its children's that it was Spawned.
    Object& Spawn(int templateIndex, Vec3 position, const Quat& rotation = {});
    /// Does nothing for an object that is not out.
    void Despawn(Object& instance);
    void DespawnAll();
    /// Every instance of every group, out or kept for later.
    static void ForEachInstance(const std::function<void(const Object&)>& visit);
    /// The instances that are out, oldest first.
    const std::vector<Handle<Object>>& SpawnedObjects() const { return spawned; }

    void Frame() override;

private:
    struct Template {
        std::string name;
        Factory factory;
        std::vector<Handle<Object>> idle;
        std::size_t instances = 0;
        float secondsOverLimit = 0;
    };

    void MakeInstance(Template& source);

    std::vector<Template> templates;
    std::vector<Handle<Object>> spawned;
    std::vector<int> spawnedTemplates;
};

} // namespace torvask
