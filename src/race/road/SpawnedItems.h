// A pickup on the road. It pays once each time that its pool hands it out.
#pragma once

#include "engine/scene/Object.h"
#include "race/road/RoadContext.h"

namespace torvask {

class ParticleSystem;

/// What a pickup is worth, and the parts that show it.
class ObjectPickups : public Component {
public:
    SpawnedType type = SpawnedType::Credit;
    int value = 0;
    SupplyDropType dropType = SupplyDropType::Common;
    Handle<Object> mesh;
    Handle<ParticleSystem> orb; ///< while it waits
    Handle<ParticleSystem> vfx; ///< as it is collected
};

/// On the same object as the pickup's trigger.
class SpawnedItems : public ObjectPickups {
public:
    void InitSupplyDrop(SupplyDropType kind);
    void Collect();
    void PlayVFX();
    bool IsCollected() const { return collected; }

    void Spawned() override;
    void TriggerEnter(Object& other) override;

private:
    bool collected = false;
};

} // namespace torvask
