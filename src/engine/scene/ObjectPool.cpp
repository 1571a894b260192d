/*
 * Reuses objects by switching them off and on instead of destroying and rebuilding them. Each
 * template has a list of idle instances; Spawn moves one to the shared spawned list, building it
 * first if none is idle, and Despawn moves it back. The spawned list and the list of template
 * numbers run in parallel and must change together. Frame slowly destroys idle instances of a
 * template that has too many.
 */
#include "engine/scene/ObjectPool.h"

#include "engine/core/Time.h"

#include <algorithm>

namespace torvask {
namespace {

constexpr std::size_t cullAbove = 40;
constexpr int cullPerPass = 5;
constexpr float cullAfterSeconds = 5;

std::vector<Handle<ObjectPool>> groups;

template <class T>
void MakeRoom(std::vector<T>& list, std::size_t count)
{
    // Reserving just the count could reallocate for every new instance. Doubling avoids that: with
    // a capacity of 8, a count of 9 asks for 16.
    if (list.capacity() < count)
        list.reserve(std::max(count, 2 * list.capacity()));
}

} // namespace

ObjectPool& ObjectPool::Create(std::string name)
{
    std::erase(groups, nullptr);
    ObjectPool& group = Object::Create(std::move(name)).Add<ObjectPool>();
    groups.push_back(&group);
    return group;
}

void ObjectPool::ForEachInstance(const std::function<void(const Object&)>& visit)
{
    for (const Handle<ObjectPool>& group : groups)
        if (group)
            for (const Object* instance : group->GetObject().Children())
                visit(*instance);
}

ObjectPool* ObjectPool::Find(std::string_view name)
{
    for (ObjectPool* group : groups)
        if (group && group->GetObject().name == name)
            return group;
    return nullptr;
}

int ObjectPool::AddTemplate(std::string name, Factory factory, int preload)
{
    Template& added = templates.emplace_back(Template{.name = std::move(name), .factory = std::move(factory)});
    for (int i = 0; i < preload; ++i)
        MakeInstance(added);
    return static_cast<int>(templates.size()) - 1;
}

int ObjectPool::TemplateIndex(std::string_view name) const
{
    const auto match = std::ranges::find(templates, name, &Template::name);
    return match == templates.end() ? -1 : static_cast<int>(match - templates.begin());
}

void ObjectPool::MakeInstance(Template& source)
{
    const Assembly assembly;
    Object& instance = GetObject().CreateChild(source.name);
    // Switched off before the factory adds anything, so the new components are not Created when
    // the Assembly ends; that waits until Spawn first activates the instance.
    instance.SetActive(false);
    source.factory(instance);
    source.idle.push_back(&instance);
    ++source.instances;
    // Spawning and despawning only move handles between these lists, which then never grow in the middle of a race.
    std::size_t instances = 0;
    for (const Template& each : templates)
        instances += each.instances;
    MakeRoom(source.idle, source.instances);
    MakeRoom(spawned, instances);
    MakeRoom(spawnedTemplates, instances);
}

Object& ObjectPool::Spawn(int templateIndex, Vec3 position, const Quat& rotation)
{
    // A number outside the list, such as the -1 from TemplateIndex, throws std::out_of_range here.
    Template& source = templates.at(templateIndex);
    std::erase(source.idle, nullptr);
    if (source.idle.empty())
        MakeInstance(source);
    Object& instance = *source.idle.back();
    source.idle.pop_back();
    spawned.push_back(&instance);
    spawnedTemplates.push_back(templateIndex);

    // Placed before it is activated, so Created and Enabled already see the final pose. Spawned
    // comes after both.
    instance.SetPosition(position);
    instance.SetRotation(rotation);
    instance.SetActive(true);
    instance.ForEachInTree([](Component& component) { component.Spawned(); });
    return instance;
}

void ObjectPool::Despawn(Object& instance)
{
    const auto match = std::ranges::find(spawned, &instance, &Handle<Object>::Get);
    if (match == spawned.end())
        return;
    const auto origin = spawnedTemplates.begin() + (match - spawned.begin());
    Template& source = templates[*origin];
    // Taken off both lists before the callbacks, so a second Despawn from inside Despawned finds
    // nothing and returns. Erasing in place keeps the rest oldest first.
    spawned.erase(match);
    spawnedTemplates.erase(origin);

    instance.ForEachInTree([](Component& component) { component.Despawned(); });
    instance.SetActive(false);
    source.idle.push_back(&instance);
}

void ObjectPool::DespawnAll()
{
    // Goes through a copy, because Despawn erases from the list itself.
    for (Object* instance : std::vector(spawned))
        if (instance)
            Despawn(*instance);
}

void ObjectPool::Frame()
{
    for (Template& source : templates) {
        // The time starts again whenever the count is back within the limit. With 50 instances and
        // enough of them idle, 5 go after five seconds and 5 more after another five, which leaves
        // 40.
        source.secondsOverLimit = source.instances > cullAbove ? source.secondsOverLimit + Time::Delta() : 0;
        if (source.secondsOverLimit < cullAfterSeconds)
            continue;
        source.secondsOverLimit = 0;
        for (int i = 0; i < cullPerPass && source.instances > cullAbove && !source.idle.empty(); ++i) {
            if (Object* instance = source.idle.back())
                instance->Destroy();
            source.idle.pop_back();
            --source.instances;
        }
    }
}

} // namespace torvask
