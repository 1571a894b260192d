// Keeps a pool of each kind of pickup, and puts one on the road when asked.
#pragma once

#include "engine/scene/ObjectPool.h"
#include "race/road/RoadContext.h"

#include <array>

namespace torvask {

class CollectableSpawner : public Component {
public:
    static constexpr std::string_view poolName = "Collectables";

    /// By SpawnedType. A kind without a template never appears.
    std::array<ObjectPool::Factory, 4> templates;
    bool spawnPickable = false; ///< credit, blitz and supply drops may appear
    bool isTutorial = false;    ///< debris may appear

    void SpawnCoins(Vec3 position) { Spawn(SpawnedType::Credit, position); }
    void SpawnBlitz(Vec3 position) { Spawn(SpawnedType::Blitz, position); }
    void SpawnSupplyDrop(Vec3 position, SupplyDropType dropType);
    void SpawnDebris(Vec3 position) { Spawn(SpawnedType::Debris, position); }

    void Start() override;

private:
    Object* Spawn(SpawnedType type, Vec3 position);

    Handle<ObjectPool> pool;
    std::array<int, 4> poolIndices{};
};

} // namespace torvask
