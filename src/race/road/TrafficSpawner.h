// Keeps a pool of each traffic model, and puts a random one on the road when asked.
#pragma once

#include "engine/scene/ObjectPool.h"

namespace torvask {

class TrafficSpawner : public Component {
public:
    static constexpr std::string_view poolName = "Traffic";

    explicit TrafficSpawner(std::vector<ObjectPool::Factory> models) : trafficObj(std::move(models)) {}

    void SpawnTraffic(Vec3 position);

    void Start() override;

private:
    std::vector<ObjectPool::Factory> trafficObj;
    Handle<ObjectPool> pool;
};

} // namespace torvask
