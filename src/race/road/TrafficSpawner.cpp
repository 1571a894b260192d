#include "race/road/TrafficSpawner.h"

#include "engine/core/Random.h"
#include "race/road/RaceMapData.h"

namespace torvask {
namespace {

// As many as can be on the road at once, so that none is made during a race.
constexpr int preload = 4;

} // namespace

void TrafficSpawner::Start()
{
    pool = &ObjectPool::Create(std::string(poolName));
    for (const ObjectPool::Factory& model : trafficObj)
        pool->AddTemplate("Traffic", model, preload);
}

void TrafficSpawner::SpawnTraffic(Vec3 position)
{
    if (trafficObj.empty())
        return;
    Object& car = pool->Spawn(Random::Range(0, static_cast<int>(trafficObj.size())), position);
    GetObject().Get<RaceMapData>()->traffic = &car;
}

} // namespace torvask
