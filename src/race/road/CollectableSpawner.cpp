/*
 * Start registers a pool template for each kind that has one, and Spawn takes objects from that
 * pool if the race's flags allow the kind.
 */
#include "race/road/CollectableSpawner.h"

#include "race/road/SpawnedItems.h"

namespace torvask {

void CollectableSpawner::Start()
{
    pool = &ObjectPool::Create(std::string(poolName));
    for (std::size_t kind = 0; kind < templates.size(); ++kind) {
        const int preload = static_cast<SpawnedType>(kind) == SpawnedType::Debris ? 5 : 1;
        // A kind that is skipped keeps index 0, which may belong to another kind, so Spawn checks
        // the template again before using the index.
        if (templates[kind])
            poolIndices[kind] = pool->AddTemplate("Pickup", templates[kind], preload);
    }
}

void CollectableSpawner::SpawnSupplyDrop(Vec3 position, SupplyDropType dropType)
{
    const Object* drop = Spawn(SpawnedType::SupplyDrop, position);
    // Spawn returns null for a kind that is not allowed or has no template.
    if (SpawnedItems* item = drop ? drop->GetInChildren<SpawnedItems>() : nullptr)
        item->InitSupplyDrop(dropType);
}

Object* CollectableSpawner::Spawn(SpawnedType type, Vec3 position)
{
    const auto kind = static_cast<std::size_t>(type);
    const bool allowed = type == SpawnedType::Debris ? isTutorial : spawnPickable;
    return allowed && templates[kind] ? &pool->Spawn(poolIndices[kind], position) : nullptr;
}

} // namespace torvask
