// A simpler endless road than RoadSpawner: a fixed row of chunks whose rearmost is moved to the front.
#pragma once

#include "engine/scene/ObjectPool.h"

namespace torvask {

class RoadGenerator : public Component {
public:
    RoadGenerator(std::vector<ObjectPool::Factory> templates, float length);

    /// Chunks shown from the player's on.
    int drawingAmount = 3;
    /// When it is left empty, the object tagged "player" is taken.
    Handle<Object> player;

    void Created() override;
    void Step() override;

private:
    static constexpr int numberOfChunks = 7;

    float DistanceTo(int chunk) const;
    int IndexOfCurrentChunk() const;
    void PlaceAtFront(Object& chunk);

    std::vector<ObjectPool::Factory> roadChunk;
    float chunkLength;
    std::vector<Handle<Object>> chunks; // oldest first
    int currentChunkPosition = 0;
};

} // namespace torvask
